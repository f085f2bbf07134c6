# Sourced by the web scripts: Debian's Emscripten with a writable cache of our own.
# Debian ships its cache frozen and its emcc needs Debian's node modules.
STARLOOM_WEB_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/starloom-web"
export NODE_PATH=/usr/share/nodejs
export EM_CONFIG="$STARLOOM_WEB_CACHE/emscripten/config"

starloom_web_emscripten() {
  local dir="$STARLOOM_WEB_CACHE/emscripten"
  [ -f "$EM_CONFIG" ] && return 0
  mkdir -p "$STARLOOM_WEB_CACHE"
  local tmp
  tmp="$(mktemp -d "$STARLOOM_WEB_CACHE/emscripten.XXXX")"
  cp -a /usr/share/emscripten/cache "$tmp/cache"
  sed -e 's/^FROZEN_CACHE = True/FROZEN_CACHE = False/' /usr/share/emscripten/.emscripten > "$tmp/config"
  printf "\nCACHE = '%s'\n" "$dir/cache" >> "$tmp/config"
  rm -rf "$dir"
  mv "$tmp" "$dir"
}

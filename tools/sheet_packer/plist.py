"""Writes a sheet's property list (docs/formats/sheet.md)."""
from xml.sax.saxutils import escape


def sheet_plist(frames, texture_name, size):
    """frames: (name, x, y, w, h), stored unrotated and untrimmed."""
    entries = []
    for name, x, y, w, h in sorted(frames):
        entries.append(f"""    <key>{escape(name)}</key>
    <dict>
      <key>frame</key><string>{{{{{x},{y}}},{{{w},{h}}}}}</string>
      <key>offset</key><string>{{0,0}}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{{{w},{h}}}</string>
    </dict>""")
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
{chr(10).join(entries)}
  </dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>{escape(texture_name)}</string>
    <key>size</key><string>{{{size[0]},{size[1]}}}</string>
  </dict>
</dict>
</plist>
"""

#pragma once
// Addresses of the outside pages the game opens. Placeholders on the
// maker's domain until the real pages are known; ASCII only.
namespace outside_links {

// Indexed by GameLocales: Russian, English.
inline constexpr const char* maker_site[2] = {"https://starloom.example.com/ru/", "https://starloom.example.com/en/"};
// Help requests through Facebook: "fbafh/index.html" on the maker's site.
inline constexpr const char* facebook_help[2] = {"https://starloom.example.com/ru/fbafh/index.html",
                                                 "https://starloom.example.com/en/fbafh/index.html"};
inline constexpr const char* facebook_page[2] = {"https://starloom.example.com/facebook/ru",
                                                 "https://starloom.example.com/facebook/en"};
inline constexpr const char* vk_page = "https://starloom.example.com/vk";

inline constexpr const char* market = "https://starloom.example.com/store/starloom";
// Empty to leave a game off the other-games screen.
inline constexpr const char* game1_market = "https://starloom.example.com/store/quorbel-blocks";
inline constexpr const char* game2_market = "https://starloom.example.com/store/quorbel-words";
inline constexpr const char* privacy_policy = "https://starloom.example.com/privacy.html";

}  // namespace outside_links

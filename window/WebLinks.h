#pragma once
// The web pages behind the menu commands: a rules page on another party's site,
// and the maker's games and music pages.

#include <string>
#include <string_view>

namespace weblinks {

inline constexpr std::string_view RulesSite = "https://www.example.com";
inline constexpr std::string_view MakerSite = "https://www.example.org";

inline std::string RulesPage() { return std::string(RulesSite) + "/rules/draughts-rules.htm"; }
inline std::string GamesPage() { return std::string(MakerSite) + "/games.htm?sender=draughts"; }
inline std::string TunesPage() { return std::string(MakerSite) + "/tunes.htm?sender=draughts"; }

}  // namespace weblinks

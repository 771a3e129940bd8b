#pragma once

#include <string_view>

namespace irotsumi::messages {

// Shown at set-up: no more than ten wrong touches are allowed.
inline constexpr std::string_view MistakeRule = "お手つきは１０回までです。";
// Shown at the tenth wrong touch: start again.
inline constexpr std::string_view TooManyMistakes = "お手つきを１０回したのでやり直しです。";
// The solved message is these two around the time text.
inline constexpr std::string_view SolvedBefore = "正解です。時間は";
inline constexpr std::string_view SolvedAfter = "でした。";

}  // namespace irotsumi::messages

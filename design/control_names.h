#pragma once

// The object names of the window's controls. The window names its
// controls with these, and the tests and benchmarks find them by them, so
// a misspelt name fails to compile instead of finding nothing.
namespace irotsumi::controls {

inline constexpr const char* Window = "Form1";
inline constexpr const char* Board = "Board";
inline constexpr const char* Palette = "Palette";
inline constexpr const char* Clock = "Timer1";
inline constexpr const char* Picture = "Picture4";

// The three text boxes.
inline constexpr const char* PuzzleNumberBox = "Text1";
inline constexpr const char* MistakeBox = "Text2";
inline constexpr const char* TimeBox = "Text3";

// The four buttons.
inline constexpr const char* SetUpButton = "Command1";
inline constexpr const char* ShowAnswersButton = "Command2";
inline constexpr const char* StepUpButton = "Command3";
inline constexpr const char* StepDownButton = "Command4";

// The labels, from the top of the window down.
inline constexpr const char* TitleLabel = "Label9";
inline constexpr const char* PuzzleNumberCaption = "Label1";
inline constexpr const char* MistakeCaption = "Label4";
inline constexpr const char* StatusLabel = "Label3";
inline constexpr const char* TimeCaption = "Label7";
inline constexpr const char* PaletteCaption = "Label2";
inline constexpr const char* SelectionCaption = "Label5";
inline constexpr const char* IntroLabel = "Label10";
inline constexpr const char* GalleryBanner = "Label8";
inline constexpr const char* RulesLabel = "Label6";
inline constexpr const char* FeedbackCaption = "Label12";
inline constexpr const char* SuggestionBoxLabel = "Label11";
inline constexpr const char* EyeRestNote = "Label13";

}  // namespace irotsumi::controls

#pragma once

// The records that COMEnvironment keeps. Each starts with the values that hold until the user changes them.

#include "comcolorinfo.h"

#include <string>

/// The rows of the display palette (COMColor).
enum PaletteIndex : int
{
    PALETTE_LIGHT_BLUE,
    PALETTE_LIGHT_RED,
    PALETTE_GREEN,
    PALETTE_MEDIUM_BLUE,
    PALETTE_YELLOW,
    PALETTE_MAGENTA,
    PALETTE_CYAN,
    PALETTE_LIGHT_GRAY,
    PALETTE_BLACK,
    PALETTE_UNKNOWN
};

/// The user chooses among the rows before PALETTE_UNKNOWN.
inline constexpr int PALETTE_COLOR_COUNT = PALETTE_UNKNOWN;

constexpr bool isPaletteColor(int index)
{
    return index >= 0 && index < PALETTE_COLOR_COUNT;
}

// The size codes of the on-page marks. Any other code counts as medium.
inline constexpr int MARK_SIZE_SMALL = 1;
inline constexpr int MARK_SIZE_MEDIUM = 3;
inline constexpr int MARK_SIZE_LARGE = 5;

// The contour resolution, from rough to strict.
inline constexpr int MIN_RESOLUTION = 100;
inline constexpr int MAX_RESOLUTION = 300;
inline constexpr int DEFAULT_RESOLUTION = MAX_RESOLUTION;

inline constexpr int MAX_TINT = 100;

/// The colour that a tool paints with.
struct ToolColorSetting
{
    int colorID = COLOR_ID_CLEAR;
    /// In percent.
    int tint = MAX_TINT;
    bool overprint = true;

    bool operator==(const ToolColorSetting&) const = default;
};

/// How the Spot tool's marks look: four palette indices and three size codes.
struct EnvironmentSetting
{
    int colorProcessingRangeLine = PALETTE_GREEN;
    int colorInside = PALETTE_MAGENTA;
    int colorOutside = PALETTE_LIGHT_BLUE;
    int colorOutline = PALETTE_LIGHT_RED;
    int sizeDot = MARK_SIZE_MEDIUM;
    int sizeLine = MARK_SIZE_MEDIUM;
    int sizeOutline = MARK_SIZE_MEDIUM;

    bool operator==(const EnvironmentSetting&) const = default;
};

enum class TargetMethod
{
    Manual = 0,
    Automatic = 1
};

enum class PageRangeKind
{
    All = 0,
    Odd = 1,
    Even = 2,
    /// The pages of `pageRangeText`.
    Typed = 3
};

/// The options of the Object window or of the Whole Page window.
struct TargetDialogSetting
{
    TargetMethod method = TargetMethod::Manual;
    bool text = false;
    bool graphic = false;
    bool image = false;
    PageRangeKind pageRangeKind = PageRangeKind::All;
    std::string pageRangeText{};

    bool operator==(const TargetDialogSetting&) const = default;
};

enum class SpecifyBy
{
    Dot = 0,
    Line = 1
};

enum class CorrectiveOp
{
    Inside = 0,
    Outside = 1,
    Delete = 2
};

/// The options of the Spot window.
struct SpotDialogSetting
{
    int objectsToGenerate = 1;
    SpecifyBy specifyBy = SpecifyBy::Dot;
    CorrectiveOp correctiveOp = CorrectiveOp::Outside;
    /// Inside or Outside, whichever was chosen last; it stays while Delete is chosen.
    CorrectiveOp lastInsideOutside = CorrectiveOp::Outside;
    bool deleteEnabled = false;
    bool showContour = false;
    bool preview = true;
    bool focalCorrection = false;
    bool keepDotLine = true;

    bool operator==(const SpotDialogSetting&) const = default;
};

enum ReshapeMode : int
{
    RESHAPE_MODE_MOVE = 0,
    RESHAPE_MODE_ADD_DELETE = 1,
    RESHAPE_MODE_CONVERT = 2
};

#pragma once

#include "contentwalk.h"
#include "pagecontent.h"

#include <string>
#include <vector>

enum class MarkerKind
{
    OperationStart = 0,
    Deletion = 3,
    Contour = 5,
    Inside = 7,  ///< the user's choice, before it is a dot or a line
    Outside = 8, ///< likewise
    InsideDot = 9,
    OutsideDot = 10,
    InsideLine = 11,
    OutsideLine = 12,
};

/// One entry of the marker history. Every user operation is an OperationStart followed by its dots, lines or
/// deletions, and then by one Contour for each path of the cut that it caused.
struct MarkerInfo
{
    int elementIndex = NO_INDEX; ///< of a dot's or a line's path in the marker container
    ASFixed x1 = 0;              ///< the centre of a dot, the start of a line
    ASFixed y1 = 0;
    ASFixed x2 = 0; ///< the end of a line, otherwise the first point again
    ASFixed y2 = 0;
    int width = 0;      ///< a MARK_SIZE_* code
    bool active = true; ///< false for a dot or a line that has been deleted
    MarkerKind kind = MarkerKind::OperationStart;
    std::vector<int> path{}; ///< of a Deletion: the positions in the history of what it switched off

    ASFixedPoint start() const { return {x1, y1}; }
    ASFixedPoint end() const { return {x2, y2}; }
    bool isDotOrLine() const { return kind >= MarkerKind::InsideDot; }
};

/// A point of a dot stroke that is not on the page yet.
struct MarkerAnnotInfo
{
    ASFixed x;
    ASFixed y;
    MarkerKind kind;
};

/// A spot object that the user picked, or that a commit added.
struct SimpleTargetElementStruct
{
    Ref<PDEPath> element{};       ///< the very path in the object's container; null when nothing was found
    Ref<PDEPath> strokeElement{}; ///< its selection outline, when it has one
    int index = NO_INDEX;         ///< of the object's container in `content`
    PDEContent content = nullptr; ///< borrowed
    ContainerPath path{};         ///< from the page content down to `content`
    int pageNumber = NO_PAGE;
    std::string strokeTag{}; ///< of the container that holds the selection outline
};

/// The selection outlines are told apart by one decimal digit.
inline constexpr std::size_t MAX_SELECTED_TARGETS = 10;

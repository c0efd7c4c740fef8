#pragma once

// The tag of the marked-content container that holds it is the only thing by which the plug-in knows its own work.

#include "hostref.h"

#include <span>
#include <string_view>

/// A finished spot object. It holds exactly one element, and it alone is ever saved.
inline constexpr std::string_view TAG_OBJECT = "ZQJObject";

// The Spot tool's work.
inline constexpr std::string_view TAG_SCOPE = "ZQJScope";
inline constexpr std::string_view TAG_DRAFTER = "ZQJDrafter";
inline constexpr std::string_view TAG_MARKER = "ZQJMarker";
inline constexpr std::string_view TAG_STROKE = "ZQJStroke";

// The Reshape tool's marks.
inline constexpr std::string_view TAG_FRAME_LINE = "ZQJFrameLine";
inline constexpr std::string_view TAG_ANCHOR_POINT = "ZQJAnchorPoint";
inline constexpr std::string_view TAG_HANDLE_V = "ZQJHandle_V";
inline constexpr std::string_view TAG_HANDLE_Y = "ZQJHandle_Y";
inline constexpr std::string_view TAG_WHISKER_V = "ZQJWhisker_V";
inline constexpr std::string_view TAG_WHISKER_Y = "ZQJWhisker_Y";
inline constexpr std::string_view TAG_ICONS = "ZQJICONS_CONTAINER";

using TagList = std::span<const std::string_view>;

/// What undo and redo take off a page before they replay an entry.
inline constexpr std::string_view EDITING_MARK_TAGS[] = {TAG_FRAME_LINE, TAG_ANCHOR_POINT, TAG_HANDLE_V, TAG_HANDLE_Y,
                                                         TAG_WHISKER_V,  TAG_WHISKER_Y,    TAG_ICONS,    TAG_STROKE};

/// What the Reshape tool takes off a page: the same without the Spot tool's selection outlines.
inline constexpr TagList MARK_TAGS = TagList(EDITING_MARK_TAGS).first(std::size(EDITING_MARK_TAGS) - 1);

/// What a click of the Reshape tool can hit.
inline constexpr std::string_view OBJECT_AND_MARK_TAG_LIST[] = {
    TAG_ANCHOR_POINT, TAG_HANDLE_V, TAG_HANDLE_Y, TAG_WHISKER_V, TAG_WHISKER_Y, TAG_FRAME_LINE, TAG_OBJECT};

inline bool isContainer(PDEElement element)
{
    return PDEObjectGetType(element) == ElementType::Container;
}

inline bool isPath(PDEElement element)
{
    return PDEObjectGetType(element) == ElementType::Path;
}

/// Empty for an element that is no container.
std::string_view tagOf(PDEElement element);

bool hasTag(PDEElement element, TagList tags);

inline bool isSpotObject(PDEElement element)
{
    return tagOf(element) == TAG_OBJECT;
}

Ref<PDEContainer> createTaggedContainer(std::string_view tag);

/// A new container that holds only `element`.
Ref<PDEContainer> wrapInTaggedContainer(PDEElement element, std::string_view tag);

/// The path that a container holds first, or null when `container` is no container or begins otherwise.
PDEPath pathInContainer(PDEElement container);

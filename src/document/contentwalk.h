#pragma once

#include "tags.h"

#include <functional>
#include <optional>
#include <vector>

/// The positions of the containers passed from a page's content down to the content that holds an element.
using ContainerPath = std::vector<int>;

inline constexpr int NO_INDEX = -1;

/// Where an element sits. The handles are borrowed, and the numbers hold until something before them moves.
struct ElementPlace
{
    PDEElement element = nullptr;
    int index = NO_INDEX;
    PDEContent content = nullptr;
    ContainerPath containerPath;
};

enum class Walk
{
    Enter, ///< go on, through the inside of this element if it is a container
    Pass,  ///< go on with the element below
    Stop,
};

/// Visits the elements topmost first. The visitor may insert after the element that it is given, or remove that
/// element and answer Pass. Only containers are entered, never forms. Gives the place at which it was stopped.
std::optional<ElementPlace> walkBackward(PDEContent content, const std::function<Walk(const ElementPlace&)>& visit);

/// The content that `path` leads to. A step that names no container stays where it is; one beyond the end raises.
PDEContent resolveContainerPath(PDEContent pageContent, const ContainerPath& path);

/// The content that `path` leads to through containers alone, or null when the page no longer has such a place.
PDEContent findContentAt(PDEContent pageContent, const ContainerPath& path);

/// The element that stands there now, or null when the page no longer has such a place.
PDEElement findElementAt(PDEContent pageContent, const ContainerPath& path, int index);

/// The outermost of the containers along `path` that has one of the tags.
std::optional<ElementPlace> findEnclosingContainer(PDEContent pageContent, const ContainerPath& path, TagList tags);

inline std::optional<ElementPlace> findEnclosingSpotObject(PDEContent pageContent, const ContainerPath& path)
{
    return findEnclosingContainer(pageContent, path, {&TAG_OBJECT, 1});
}

/// The content of the topmost container with the tag, at any depth, or null.
PDEContent findContainerContentByTag(PDEContent content, std::string_view tag);

/// Removes every container with one of the tags, at any depth. True when there was one.
bool removeContainersByTag(PDEContent content, TagList tags);
bool removeContainersByTag(PDEContent content, std::string_view tag);

/// Gives the position at which the element now stands.
int appendElement(PDEContent content, PDEElement element);

/// Puts `replacement` in the place of the element at `index`.
void replaceElement(PDEContent content, int index, PDEElement replacement);

/// The last element when it is a path, otherwise null.
PDEPath lastPathOf(PDEContent content);

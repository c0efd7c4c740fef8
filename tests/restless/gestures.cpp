/*
 * Turns dice rolls and the positions of tagged page content into scripted pointer commands for the
 * page on view. The public methods return the commands of one gesture as plain strings and play
 * nothing themselves. Targets are the middles of tagged elements, with a random point on or just
 * off the page as the fallback. The page is read when a gesture is made up, so its later commands
 * do not take into account what its earlier ones change.
 */
#include "gestures.h"

#include "sdkhost.h"
#include "taggedcontent.h"

#include <numbers>
#include <sstream>

namespace restless {
namespace {

using host::pdf::Point;
using scenario::OBJECT_TAG;

constexpr std::string_view ANCHOR_TAG = "ZQJAnchorPoint";

// In points. Cuts are slow on big areas.
constexpr int BEYOND_PAGE = 6;
constexpr int MAX_LOOP_RADIUS = 32;
constexpr int MAX_PULL = 15;

std::string command(const std::string& name, const std::vector<Point>& points, const std::string& modifiers = "")
{
    // The stream's default precision keeps six significant digits, so 123.4567 is written as
    // 123.457. Modifiers have to bring their own leading space.
    std::ostringstream text;
    text << name;
    for (const Point point : points)
        text << ' ' << point.x << ' ' << point.y;
    return text.str() + modifiers;
}

std::string click(Point point, const std::string& modifiers = "")
{
    return command("click", {point}, modifiers);
}

std::vector<std::string> clicks(const std::vector<Point>& points)
{
    std::vector<std::string> commands;
    for (const Point point : points)
        commands.push_back(click(point));
    return commands;
}

} // namespace

// Gives one point per element, not per container, so a container with four elements yields four
// targets. The result can be empty, and callers have to allow for that before drawing from it.
std::vector<Point> Gestures::centresOf(std::string_view tag) const
{
    namespace calls = host::calls;
    const auto middle = [](ASFixed low, ASFixed high) { return (ASFixedToFloat(low) + ASFixedToFloat(high)) / 2; };
    std::vector<Point> centres;
    scenario::forEachTagged(m_document, m_document.view.pageNumber(), tag, [&](PDEContainer container) {
        const PDEContent content = calls::PDEContainerGetContent(container);
        for (int index = 0; index < calls::PDEContentGetNumElems(content); ++index) {
            const ASFixedRect box = calls::PDEElementGetBBox(calls::PDEContentGetElem(content, index));
            centres.push_back({middle(box.left, box.right), middle(box.bottom, box.top)});
        }
    });
    return centres;
}

Point Gestures::anywhere()
{
    const host::pdf::Rect page = m_document.pdf.geometry(m_document.view.pageNumber()).cropBox;
    const auto along = [&](double low, double high) -> double {
        // The bounds are cut to whole points and then widened: a crop box from 0 to 120 gives
        // coordinates from -6 to 126.
        return m_dice.between(int(low) - BEYOND_PAGE, int(high) + BEYOND_PAGE);
    };
    return {along(page.x0, page.x1), along(page.y0, page.y1)};
}

Point Gestures::near(Point point, int reach)
{
    return {point.x + m_dice.between(-reach, reach), point.y + m_dice.between(-reach, reach)};
}

Point Gestures::at(std::string_view tag)
{
    const std::vector<Point> centres = centresOf(tag);
    return centres.empty() ? anywhere() : m_dice.oneOf(centres);
}

Point Gestures::betweenAnchors()
{
    const std::vector<Point> anchors = centresOf(ANCHOR_TAG);
    if (anchors.size() < 2)
        return at(OBJECT_TAG);
    // Starting at 1 keeps second - 1 a valid index. The pair are neighbours in the order of the
    // page content: (10, 20) and (30, 40) give (20, 30).
    const int second = m_dice.between(1, int(anchors.size()) - 1);
    return {(anchors[second - 1].x + anchors[second].x) / 2, (anchors[second - 1].y + anchors[second].y) / 2};
}

// Spaces the corners evenly on a circle, then shifts each by up to 2 points either way. With
// radius 10, four corners and the centre (50, 50) they start out as (60, 50), (50, 60), (40, 50)
// and (50, 40).
std::vector<Point> Gestures::loopAround(Point centre)
{
    const int radius = m_dice.between(3, MAX_LOOP_RADIUS);
    const int cornerCount = m_dice.between(3, 7);
    std::vector<Point> corners;
    for (int corner = 0; corner < cornerCount; ++corner) {
        const double angle = 2 * std::numbers::pi * corner / cornerCount;
        corners.push_back(near(
            {std::round(centre.x + radius * std::cos(angle)), std::round(centre.y + radius * std::sin(angle))}, 2));
    }
    // Copies the corner after its shift, so that the loop ends on exactly the coordinates where it
    // began.
    corners.push_back(corners.front());
    return corners;
}

std::string Gestures::pull(Point from)
{
    std::vector<Point> points{from};
    for (int legs = m_dice.between(1, 2); legs > 0; --legs)
        points.push_back(near(points.back(), MAX_PULL));
    return command("drag", points, m_dice.chance(10) ? " ctrl" : "");
}

std::vector<std::string> Gestures::aimless()
{
    const std::string modifiers = m_dice.oneOf({"", "", "", " shift", " ctrl", " shift ctrl"});
    const Point point = anywhere();
    // All the candidates are built before one is drawn, so pull rolls the dice even when another
    // one wins.
    return {m_dice.oneOf({click(point, modifiers), command("move", {point}, modifiers), pull(point), "key delete"})};
}

std::vector<std::string> Gestures::forSpotArea()
{
    const host::pdf::Rect page = m_document.pdf.geometry(m_document.view.pageNumber()).cropBox;
    const std::vector<Point> loop = loopAround(near({(page.x0 + page.x1) / 2, (page.y0 + page.y1) / 2}, MAX_PULL * 2));
    const std::string selecting = click(at(OBJECT_TAG), " ctrl");
    return chooseFrom({
        {6, {command("drag", loop)}},
        {2, clicks(loop)},
        {1, {click(anywhere(), " ctrl")}},
        {2, {selecting}},
        {3, {selecting, "press \"Adjust Number of Anchor Points\""}},
    });
}

std::vector<std::string> Gestures::forSpotCorrection()
{
    const Point inArea = near(at("ZQJScope"), MAX_PULL);
    return chooseFrom({{3, {click(inArea)}}, {2, {pull(inArea)}}, {2, {click(at("ZQJMarker"))}}});
}

std::vector<std::string> Gestures::forFreeShape()
{
    return chooseFrom({
        {3, clicks(loopAround(anywhere()))},
        {4, {click(anywhere())}},
        {1, {click(anywhere(), " ctrl")}},
        {1, {"key delete"}},
    });
}

std::vector<std::string> Gestures::forReshape()
{
    if (centresOf(ANCHOR_TAG).empty())
        return forPicking();
    const Point anchor = at(ANCHOR_TAG);
    Commands onHandle{click(anchor)};
    // Only one of the two tags is looked up. If the page has no such handle, this option stays a
    // click on the anchor.
    if (const std::vector<Point> handles = centresOf(m_dice.oneOf({"ZQJHandle_V", "ZQJHandle_Y"})); !handles.empty())
        onHandle = {pull(m_dice.oneOf(handles))};
    return chooseFrom({
        {4, {click(anchor), pull(anchor)}},
        {1, {click(anchor), click(anchor)}},
        {4, onHandle},
        {2, {click(betweenAnchors())}},
        {1, forPicking()},
    });
}

std::vector<std::string> Gestures::forPicking()
{
    return {click(m_dice.chance(70) ? at(OBJECT_TAG) : anywhere())};
}

} // namespace restless

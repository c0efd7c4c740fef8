#pragma once

#include "dice.h"
#include "document.h"

namespace restless {

/// Makes up pointer commands for the page on view, aimed by what is on it.
class Gestures
{
public:
    Gestures(test::Dice& dice, const host::Document& document) : m_dice(dice), m_document(document) {}

    /// Anywhere and anyhow.
    std::vector<std::string> aimless();

    // What the user of a tool is likely to do next.
    std::vector<std::string> forSpotArea();
    std::vector<std::string> forSpotCorrection();
    std::vector<std::string> forFreeShape();
    std::vector<std::string> forReshape();
    std::vector<std::string> forPicking();

private:
    using Point = host::pdf::Point;
    using Commands = std::vector<std::string>;

    Commands chooseFrom(const std::vector<test::Weighted<Commands>>& options) { return m_dice.weighted(options); }

    /// The centres of the elements in the page's containers with that tag.
    std::vector<Point> centresOf(std::string_view tag) const;
    Point anywhere();
    Point near(Point point, int reach);
    /// Anywhere, when the page has nothing with that tag.
    Point at(std::string_view tag);
    Point betweenAnchors();
    /// Some corners around the point, and the first of them again.
    std::vector<Point> loopAround(Point centre);
    std::string pull(Point from);

    test::Dice& m_dice;
    const host::Document& m_document;
};

} // namespace restless

#pragma once

// The plates that a press would get from a file, separated by Ghostscript. All positions are in the page's own,
// unrotated user space.

#include "picture.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace test {

struct PagePoint
{
    double x = 0;
    double y = 0;
};

/// Says whether a point belongs to the shape.
using Shape = std::function<bool(double x, double y)>;

Shape rectangle(double left, double bottom, double right, double top);
Shape disc(double x, double y, double radius);
/// Filled by the even-odd rule.
Shape polygon(std::vector<PagePoint> corners);

/// Ghostscript's compositor gives some pages a few other dots, or crashes, as soon as their resources name a spot
/// colour or overprint. Ignoring transparency keeps it out of the way.
enum class Transparency
{
    Composited,
    Ignored,
};

/// The separations of one page. An ink that the page does not use has an empty plate. A point is "inked" when it
/// carries any of the ink at all.
class Plates
{
public:
    /// Pages are counted from 1.
    explicit Plates(const Path& pdf, int page = 1, int dotsPerInch = 72,
                    Transparency transparency = Transparency::Composited);

    /// The inks other than Cyan, Magenta, Yellow and Black that are laid down somewhere, sorted by name.
    std::vector<std::string> spotInks() const;

    /// From 0 (no ink) to 1 (solid).
    double coverageAt(const std::string& ink, double x, double y) const;

    /// In square points.
    double inkedArea(const std::string& ink) const;

    /// Intersection over union of the inked area and the shape, from 0 to 1.
    double overlap(const std::string& ink, const Shape& shape) const;

    /// The centre of the inked area. Throws for an empty plate.
    PagePoint centroid(const std::string& ink) const;

    /// The plate of `ink`, one of the process inks, is the same as the other's, with tolerance as below.
    testing::AssertionResult hasPlateOf(const Plates& other, const std::string& ink, int levels = 0,
                                        std::size_t strayDots = 0) const;

    /// The four process plates are the same as the other's, dot for dot; or, with tolerance, all but `strayDots` dots
    /// of each plate are within `levels` of the other's.
    testing::AssertionResult hasProcessPlatesOf(const Plates& other, int levels = 0, std::size_t strayDots = 0) const;

private:
    using DotVisitor = std::function<void(PagePoint centre, bool inked)>;

    void readPageGeometry(const Path& pdf, int page);
    const Picture& anyPlate() const;
    double coverageOfDot(const std::string& ink, int column, int row) const;
    void forEachDot(const std::string& ink, const DotVisitor& visit) const;

    std::map<std::string, Picture> m_plates;
    PagePoint m_origin; ///< of the media box
    PagePoint m_size;
    int m_quarterTurns = 0;
};

/// No process plate of the page differs between the two files: the artwork prints as it did.
testing::AssertionResult processPlatesUnchanged(const Path& before, const Path& after, int page = 1);

} // namespace test

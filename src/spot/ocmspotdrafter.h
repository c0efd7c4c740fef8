#pragma once

#include "graphicstate.h"
#include "pagecontent.h"
#include "spotrecords.h"

#include <vector>

/// The Spot tool's writer of page content: the target area's outline, the dots and lines, and the drafted contours.
/// Points are in page space. It holds no page between calls and commits only in commitPageContent().
class OCMSpotDrafter
{
public:
    // The target area. `scopeContent` is that of its container; ERROR_UNEXPECTED is raised when the outline has
    // gone from it, or the host refuses to begin or extend it. A point is kept only once it is drawn.

    const std::vector<ASFixedPoint>& getPoints() const { return m_points; }
    int getPointCount() const { return static_cast<int>(m_points.size()); }
    /// Forgets the points and their groups, and leaves the page alone.
    void clear();

    /// Appends the container with an outline that is only the square at the first point.
    void beginScope(const PageContent& page, ASFixedPoint point);
    void addScopePoint(PDEContent scopeContent, ASFixedPoint point);
    /// Takes the square away and draws the line back to the first point. It adds no point.
    void closeScope(PDEContent scopeContent) const;
    static void reopenScope(PDEContent scopeContent);
    /// With the first point the outline goes too.
    void removeLastPoint(PDEContent scopeContent);
    static PDEPath scopeOutline(PDEContent scopeContent);

    bool isNearStartPoint(ASFixedPoint point) const;

    /// Makes the points added since the last call one group, which is what one undo takes back.
    void beginPointGroup();
    /// Forgets the last group and gives its size.
    int popPointGroup();

    // Watching the page for changes by others.

    /// Commits the page and notes how many elements it has.
    void commitPageContent(const PageContent& page);
    int getCommittedElementCount() const { return m_committedElementCount; }

    // Dots, lines and contours, in the colours and sizes of the settings (ocmspotdrafter_styles.cpp).

    static ASFixed getLineWidth(int sizeCode);
    /// The inside colour or the outside colour.
    static RGBColor getMarkColor(MarkerKind kind);

    static Ref<PDEPath> createMarkPath(const MarkerInfo& marker);
    static void applyMarkStyle(PDEPath mark, const MarkerInfo& marker);
    /// Moves the end of the line that is the content's last element.
    static void moveLastPoint(PDEContent content, ASFixedPoint point);

    /// A closed path that is not painted until setContourPaint() is applied to it.
    static Ref<PDEPath> createContourPath(const std::vector<ASFixedPoint>& points);
    /// Paints the last `count` elements as outlines, or fills them with the Spot tool's ink.
    static void setContourPaint(PDDoc document, PDEContent content, bool strokeOnly, int count);
    static void setContourStrokeColor(PDEContent content, int count);
    static void setContourLineWidth(PDEContent content, int count);

    static void setColorRGB(PDEPath path, const RGBColor& color);
    static void setStrokeColorRGB(PDEPath path, const RGBColor& color);
    static void setPathVisible(PDEContent content, int index, bool visible);

private:
    std::vector<ASFixedPoint> m_points;
    int m_committedElementCount = 0;
    std::vector<int> m_pointGroupSizes;
    int m_groupPointCount = 0;
};

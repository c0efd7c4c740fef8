#pragma once

#include "pagecontent.h"
#include "pathsegments.h"

#include <vector>

inline constexpr int FREE_DRAFTER_MAX_POINTS = 5120;

/// Draws the Free Shape tool's polygon into a page while its corners are clicked. Points are in page space.
///
/// It knows its path by identity and touches no other element. An operation commits the page that it is handed;
/// when the path is not on that page, it changes nothing and gives false or null.
class OCMFreeDrafter
{
public:
    /// 0 when no shape is in work.
    int getPointCount() const { return static_cast<int>(m_points.size()); }

    bool isNearStartPoint(ASFixedPoint point) const;

    /// Starts a shape on top of the page. None may be in work.
    void beginPath(const PageContent& page, ASFixedPoint point);

    /// Also gives the whole line the present line colour. Refuses a point beyond FREE_DRAFTER_MAX_POINTS.
    bool addPoint(const PageContent& page, ASFixedPoint point);

    /// With the only point, the path leaves the page.
    bool removeLastPoint(const PageContent& page);

    /// Takes the path off the page. The shape is given up even when the path was not there.
    bool removePath(const PageContent& page);

    /// Exchanges the line for a spot object on top of the page: the polygon, filled in the colour, tint and
    /// overprint that the tool has now. Gives the object's container.
    Ref<PDEContainer> closePath(const PageContent& page);

private:
    bool isOnPage(const PageContent& page) const;
    void clearPoints();

    std::vector<ASFixedPoint> m_points;
    Ref<PDEPath> m_path;
};

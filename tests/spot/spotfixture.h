/*
 * Gives tests a designer that works on a host without a window, and readers for what it leaves on
 * the page. A test opens a page, feeds points through stroke() and then looks at the first page's
 * content by tag. Settings are set anew before each test, and after it nothing may still be held
 * or drafted.
 */
#pragma once

#include "designerhost.h"
#include "intercepted.h"
#include "ocmspotdesigner.h"
#include "pdffixture.h"
#include "plates.h"

#include <algorithm>

using test::fixedPoint;

/// A designer over the real host, driven as its window drives it.
class SpotTest : public testing::Test
{
protected:
    SpotTest()
    {
        environment().setEnvironmentSetting({});
        environment().setResolution(DEFAULT_RESOLUTION);
        environment().setSpotDialogSetting({});
    }

    void TearDown() override
    {
        // A test may end with its area still drawn, so the designer gives that up before the
        // checks.
        m_designer.discardScope();
        EXPECT_TRUE(m_host.holdsNothing());
        EXPECT_FALSE(environment().isDrafting());
    }

    void open(const test::FixturePage& page) { m_host.open(test::makePdf({page})); }

    /// A red disc of radius 20 around (100, 100).
    void openDisc() { open({"1 0 0 rg " + test::circlePath(100, 100, 20) + " f"}); }

    /// Presses on the first point, drags over the others and releases.
    void stroke(const std::vector<test::PagePoint>& points)
    {
        for (const test::PagePoint& point : points) {
            const auto [x, y] = m_host.toDevice(point.x, point.y);
            // Tells the first point by its address, since a closed stroke has the same coordinates
            // again at its end.
            if (&point == points.data())
                m_designer.beginScope(m_host.pageView(), x, y);
            else
                m_designer.addScopeDragPoint(m_host.pageView(), x, y);
        }
        m_designer.flushScopeDragPoints();
        m_designer.initDrafter();
    }

    void cutAroundDisc()
    {
        // The disc reaches from 80 to 120, so the square leaves 10 points free on each side.
        stroke({{70, 70}, {130, 70}, {130, 130}, {70, 130}});
        m_designer.cutClosedScope();
    }

    PageContent page() const { return {m_host.document(), 0}; }

    /// Of the page's top-level elements; empty for one that is no container.
    std::vector<std::string_view> tags() const
    {
        std::vector<std::string_view> result;
        for (const PDEElement element : elementsOf(page().content()))
            result.push_back(tagOf(element));
        return result;
    }

    std::vector<PDEElement> elementsIn(std::string_view tag) const
    {
        return elementsOf(findContainerContentByTag(page().content(), tag));
    }

    static std::vector<PDEElement> elementsOf(PDEContent content)
    {
        std::vector<PDEElement> elements;
        for (int index = 0; index < PDEContentGetNumElems(content); ++index)
            elements.push_back(PDEContentGetElem(content, index));
        return elements;
    }

    std::vector<PaintOp> paintIn(std::string_view tag) const
    {
        std::vector<PaintOp> paint;
        // Meant for containers that hold nothing but paths, as every element is asked for a path's
        // paint operation.
        std::ranges::transform(elementsIn(tag), std::back_inserter(paint), PDEPathGetPaintOp);
        return paint;
    }

    // Declared first, so that the settings store is initialised before the designer is built and
    // the host outlives it.
    test::DesignerHost m_host;
    OCMSpotDesigner m_designer;
};

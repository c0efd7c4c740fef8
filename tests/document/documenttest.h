/*
 * Gives the document tests a host with an open file, clicks in page units, short forms of the
 * designers' work and an outline of the page to compare. A test calls open first, because the
 * helpers work on the active document or on the host's page view. The path in original lets the
 * saved result be compared with the file it came from.
 */
#pragma once

#include "contentwalk.h"
#include "designerhost.h"
#include "ocmdeletedesigner.h"
#include "ocmeditdesigner.h"
#include "ocmobjectdesigner.h"
#include "pdfchecks.h"
#include "pdffixture.h"
#include "plates.h"

#include <gmock/gmock.h>

/// A test that leaves nothing held and no alert shown.
class DocumentTest : public testing::Test
{
protected:
    // The locals of the test body are gone by now, so anything the host still holds was not
    // released.
    void TearDown() override
    {
        EXPECT_TRUE(host.holdsNothing());
        EXPECT_THAT(host.alerts(), testing::IsEmpty());
    }

    void open(const test::Path& pdf)
    {
        original = pdf;
        host.open(pdf);
    }

    /// Covers everything on the first page, as one undo step.
    static int coverEverything()
    {
        OCMObjectDesigner designer;
        const int count = designer.colorObjectsInContent(
            {ElementType::Text, ElementType::Path, ElementType::Image, ElementType::Form},
            PageContent(activeDocument(), 0));
        designer.registerUndo();
        return count;
    }

    bool coverAt(double x, double y)
    {
        const AVDevPoint point = host.toDevice(x, y);
        return OCMObjectDesigner().colorObjectAt(host.pageView(), point.x, point.y);
    }

    bool recolorAt(double x, double y)
    {
        const AVDevPoint point = host.toDevice(x, y);
        return OCMEditDesigner().changeColorAt(host.pageView(), point.x, point.y);
    }

    static bool deleteAll()
    {
        OCMDeleteDesigner designer;
        // Without targets deleteTargets is not called and the answer is false.
        return designer.collectTargets() && designer.deleteTargets();
    }

    /// A page's elements: T, P, I and F by type, and a container as its tag with its inside in brackets.
    static std::string outline(int pageNumber = 0)
    {
        // Counts pages from 0, while createFrame counts from 1.
        return outline(PageContent(activeDocument(), pageNumber).content());
    }

    test::DesignerHost host;
    test::Path original;

private:
    static std::string outline(PDEContent content)
    {
        std::string text;
        for (int index = 0; index < PDEContentGetNumElems(content); ++index) {
            const PDEElement element = PDEContentGetElem(content, index);
            text += index ? " " : "";
            // The letter is picked by the enumerator's value, so Text, Path, Image and Form must
            // keep 1 to 4.
            if (const ElementType type = PDEObjectGetType(element); type == ElementType::Container)
                text += std::string(tagOf(element)) + "[" + outline(PDEContainerGetContent(element)) + "]";
            else
                text += type == ElementType::Other ? '?' : " TPIF"[static_cast<int>(type)];
        }
        return text;
    }
};

/*
 * Asks canChangeColor about five points of one page and then clicks each, expecting the same
 * answer from both: a path, a spot object and a text can be recoloured, a picture and the bare
 * page cannot. The clicks add up in one document, but the points lie on separate objects.
 */
#include "documenttest.h"
#include "ocmeditdesigner.h"

using namespace test;
using EditDesigner = DocumentTest;

// The window shows the pointer over an object wherever canChangeColor says so.
TEST_F(EditDesigner, SaysBeforeAClickWhetherItWouldRecolour)
{
    open(makePdf({{.content = "0 0 50 50 re f  q 100 0 0 100 300 500 cm /Im1 Do Q  "
                              "/ZQJObject BMC 100 100 50 50 re f EMC  BT /F1 40 Tf 200 200 Td (T) Tj ET"}}));
    const struct
    {
        const char* what;
        PagePoint point;
        bool recolours;
    } cases[] = {
        {"artwork", {25, 25}, true},      {"a spot object", {125, 125}, true},  {"a text", {212, 212}, true},
        {"a picture", {350, 550}, false}, {"the bare page", {450, 150}, false},
    };
    for (const auto& [what, point, recolours] : cases) {
        bool canChange = false;
        {
            // The block ends the hold on the page before the click changes it.
            const PageContent page(host.document(), 0);
            canChange =
                OCMEditDesigner::canChangeColor(OCMEditDesigner().findTargetAt(page, fixedPoint(point.x, point.y)));
        }
        EXPECT_EQ(canChange, recolours) << what;
        const AVDevPoint device = host.toDevice(point.x, point.y);
        EXPECT_EQ(OCMEditDesigner().changeColorAt(host.pageView(), device.x, device.y), recolours) << what;
    }
}

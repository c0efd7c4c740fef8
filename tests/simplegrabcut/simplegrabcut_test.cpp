/*
 * Cuts small drawn images whose right answer is known to the pixel, and compares the result mask
 * with one put together from the same rectangles. Corrections are made as a caller makes them, by
 * writing into the saved labels between two cuts; the mode of the next cut decides whether the
 * colour models are learned again.
 */
#include "opencverror.h"
#include "simplegrabcut.h"

namespace {

const cv::Size SIZE(120, 120);
// Leaves a border of 5 pixels outside the scope on every side.
const cv::Rect SCOPE(5, 5, 110, 110);
const cv::Scalar PAPER = cv::Scalar::all(255);
const cv::Scalar INK(30, 30, 200);

cv::Mat maskOf(const cv::Rect& area)
{
    cv::Mat mask = cv::Mat::zeros(SIZE, CV_8UC1);
    mask(area) = MASK_SET;
    return mask;
}

// The comparison gives a mask that is nonzero where the values differ. Both images need one
// channel, as countNonZero() accepts no more.
int differingPixels(const cv::Mat& a, const cv::Mat& b)
{
    return cv::countNonZero(a != b);
}

TEST(SimpleGrabCut, KeepsAHoleUntilItIsMarkedAsBackground)
{
    const cv::Rect object(20, 20, 80, 80);
    const cv::Rect markedHole(30, 30, 20, 20);
    const cv::Rect otherHole(70, 70, 20, 20);
    cv::Mat image(SIZE, CV_8UC3, PAPER);
    image(object) = INK;
    image(markedHole) = PAPER;
    image(otherHole) = PAPER;
    SimpleGrabCut grabCut(image, maskOf(SCOPE));

    ASSERT_EQ(grabCut.cutOut(SimpleGrabCut::LEARN_AND_SAVE), SGC_NORMAL);
    EXPECT_EQ(differingPixels(grabCut.result(), maskOf(object)), 0);

    // One background pixel inside the marked hole is enough to take out all of its 20 by 20
    // pixels, while the unmarked hole stays in the object.
    grabCut.savedLabels().at<uchar>(40, 40) = GC_BGD;
    for (const int mode : {SimpleGrabCut::INCREMENTAL, SimpleGrabCut::LEARN_FROM_SAVED}) {
        grabCut.cutOut(mode);
        EXPECT_EQ(differingPixels(grabCut.result(), maskOf(object) - maskOf(markedHole)), 0) << mode;
    }
}

TEST(SimpleGrabCut, LearnsOnlyWhenAskedToOrWhenItNeverHas)
{
    const cv::Rect kept(20, 20, 40, 80);
    const cv::Rect marked(60, 20, 40, 35);
    const cv::Rect sameInkAsMarked(60, 65, 40, 35);
    cv::Mat image(SIZE, CV_8UC3, PAPER);
    image(kept) = INK;
    image.setTo(cv::Scalar(200, 60, 0), maskOf(marked) | maskOf(sameInkAsMarked));
    SimpleGrabCut grabCut(image, maskOf(SCOPE));

    // An incremental cut normally keeps the models it has. There are none yet, so this one has to
    // learn them.
    grabCut.cutOut(SimpleGrabCut::INCREMENTAL);
    EXPECT_EQ(differingPixels(grabCut.result(), maskOf(kept) | maskOf(marked) | maskOf(sameInkAsMarked)), 0);

    // The marked part goes because of its labels alone. The other part of the same ink stays,
    // since the models have not changed.
    grabCut.savedLabels()(marked) = GC_BGD;
    grabCut.cutOut(SimpleGrabCut::INCREMENTAL);
    EXPECT_EQ(differingPixels(grabCut.result(), maskOf(kept) | maskOf(sameInkAsMarked)), 0);

    // Learning from the saved labels now makes that ink a background colour, which takes the
    // unmarked part out too.
    grabCut.cutOut(SimpleGrabCut::LEARN_FROM_SAVED);
    EXPECT_EQ(differingPixels(grabCut.result(), maskOf(kept)), 0);
}

TEST(SimpleGrabCut, KeepsEveryWeightFiniteOnFlatColor)
{
    // Two exact colours give samples without any variance, the case in which a density could
    // become infinite.
    cv::Mat image(SIZE, CV_8UC3, PAPER);
    image({40, 40, 30, 30}) = INK;
    SimpleGrabCut grabCut(image, maskOf(SCOPE));
    grabCut.cutOut(SimpleGrabCut::LEARN_AND_SAVE);

    GCGraph<double> graph;
    grabCut.constructGCGraph(graph);
    // The graph has one vertex for each pixel of the scope, 110 * 110 = 12100, and none for the
    // border.
    ASSERT_EQ(std::ssize(graph.getVertices()), SCOPE.area());
    for (const auto& vertex : graph.getVertices())
        ASSERT_TRUE(std::isfinite(vertex.weight));
}

TEST(SimpleGrabCut, RefusesWhatItCannotCut)
{
    const cv::Mat image(SIZE, CV_8UC3, PAPER);
    const cv::Mat mask = maskOf(SCOPE);
    // Apart from the fault it is there for, each row is good enough to get past the checks before
    // it. The mask multiplied by 0 has the right type but selects no pixel.
    const struct
    {
        cv::Mat image;
        cv::Mat mask;
        int mode;
        const char* text;
    } cases[] = {
        {{}, {}, 0, "img is empty"},
        {mask, mask, 0, "img mush have CV_8UC3 type"},
        {image, {}, 0, "mask is empty"},
        {image, image, 0, "mask mush have CV_8UC1 type"},
        {image, mask * 0, 0, "Error in initLabel()"},
        {image, mask, 3, "Bad mode"},
    };
    // Construction and cut are both inside the function, so the error may come from either.
    for (const auto& bad : cases)
        EXPECT_THAT([&] { SimpleGrabCut(bad.image, bad.mask).cutOut(bad.mode); },
                    raisesOpenCvError(cv::Error::StsBadArg, bad.text));
}

} // namespace

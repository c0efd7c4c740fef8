/*
 * Checks the flow graph against independent answers on random networks that are repeated exactly,
 * because each seed starts its own generator. A network is kept as plain lists apart from any
 * graph, so the same links can fill a new graph, go to a push-relabel solver or be summed across a
 * cut. One test solves each network once. Another changes terminal links four times and compares a
 * graph that goes on from its earlier flow with one built anew. The last looks at the arguments
 * that the graph refuses.
 */
#include "gcgraph2.h"
#include "opencverror.h"
#include "referencenetwork.h"

namespace {

// The description that the solvers are filled from. Vertices are numbered from 0 to vertexCount -
// 1, and both lists may name the same pair or vertex more than once; the capacities then add up.
struct Network
{
    struct Link
    {
        int from;
        int to;
        double capacity;
        double reverseCapacity;
    };
    struct TerminalLink
    {
        int vertex;
        double fromSource;
        double toSink;
    };

    // A graph must already have this many vertices before addTo(), which adds links and terminal
    // weights but no vertices.
    int vertexCount;
    std::vector<Link> links;
    std::vector<TerminalLink> terminalLinks;

    void addTo(GCGraph<double>& graph) const
    {
        for (const auto& [from, to, capacity, reverseCapacity] : links)
            graph.addEdges(from, to, capacity, reverseCapacity);
        for (const auto& [vertex, fromSource, toSink] : terminalLinks)
            graph.addTermWeights(vertex, fromSource, toSink);
    }

    // Each two-way link goes in as two one-way links, since the push-relabel solver needs reverse
    // capacities of 0. A link of 2.5 one way and 1 back becomes one edge of 2.5 and an opposite
    // edge of 1.
    double flowByPushRelabel() const
    {
        ReferenceNetwork reference(vertexCount);
        for (const auto& [from, to, capacity, reverseCapacity] : links) {
            reference.addEdges(from, to, capacity, 0);
            reference.addEdges(to, from, reverseCapacity, 0);
        }
        for (const auto& [vertex, fromSource, toSink] : terminalLinks)
            reference.addTermWeights(vertex, fromSource, toSink);
        return reference.pushRelabel();
    }

    // By the max-flow min-cut theorem no flow exceeds the capacity of a cut, so a cut that costs
    // exactly the flow proves both to be optimal. The graph must have been solved before its sides
    // are asked for.
    double capacityOfCut(const GCGraph<double>& sides) const
    {
        double sum = 0;
        for (const auto& [from, to, capacity, reverseCapacity] : links) {
            // Only the direction from the source side to the sink side counts. With capacity 2.5
            // and reverse capacity 1, the link costs 2.5 if its first end is on the source side,
            // and 1 if its second end is.
            if (sides.inSourceSegment(from) != sides.inSourceSegment(to))
                sum += sides.inSourceSegment(from) ? capacity : reverseCapacity;
        }
        // A vertex on the source side is cut off from the sink, and one on the sink side from the
        // source, so it pays for the opposite terminal.
        for (const auto& [vertex, fromSource, toSink] : terminalLinks)
            sum += sides.inSourceSegment(vertex) ? toSink : fromSource;
        return sum;
    }
};

/// From no links to many, between near vertices so that paths grow long. Capacities are multiples of a quarter: sums
/// are exact, and ties and links that fill up together are common.
Network randomNetwork(cv::RNG& random)
{
    // The upper bound is exclusive: values run from 0 to 11 / 4 = 2.75, and 0 gives links that are
    // closed in one or both directions.
    const auto capacity = [&] { return random.uniform(0, 12) / 4.0; };
    Network network{random.uniform(10, 200), {}, {}};
    for (int left = network.vertexCount * random.uniform(0, 5); left > 0; --left) {
        const int from = random.uniform(0, network.vertexCount);
        // The other end lies 1 to 8 vertices further on, wrapping at the end: 198 + 5 in a network
        // of 200 gives 3. With at least 10 vertices this never comes back to the same vertex,
        // which addEdges() would refuse.
        network.links.push_back({from, (from + random.uniform(1, 9)) % network.vertexCount, capacity(), capacity()});
    }
    for (int left = random.uniform(0, 2 * network.vertexCount); left > 0; --left)
        network.terminalLinks.push_back({random.uniform(0, network.vertexCount), 2 * capacity(), 2 * capacity()});
    return network;
}

GCGraph<double> graphWithVertices(int count)
{
    GCGraph<double> graph;
    for (int i = 0; i < count; ++i)
        graph.addVtx();
    return graph;
}

TEST(GCGraph, FindsTheFlowOfAnotherAlgorithmAndACutOfThatCapacity)
{
    for (int seed = 1; seed <= 500; ++seed) {
        cv::RNG random(seed);
        const Network network = randomNetwork(random);
        GCGraph<double> graph = graphWithVertices(network.vertexCount);
        network.addTo(graph);

        const double flow = graph.maxFlow();
        ASSERT_EQ(flow, network.flowByPushRelabel()) << "seed " << seed;
        ASSERT_EQ(flow, network.capacityOfCut(graph)) << "seed " << seed;
    }
}

/// New capacities for some of the terminal links, sometimes all, and new links where there were none.
void changeTerminalLinks(Network& network, cv::RNG& random)
{
    // A share of 1 changes every link, because uniform(0, 1) can only give 0. Otherwise about one
    // link in 2 to 9 changes.
    const int share = random.uniform(0, 2) == 0 ? 1 : random.uniform(2, 10);
    for (Network::TerminalLink& link : network.terminalLinks) {
        if (random.uniform(0, share) == 0)
            link = {link.vertex, 2 * random.uniform(0, 12) / 4.0, 2 * random.uniform(0, 12) / 4.0};
    }
    for (int left = random.uniform(0, 5); left > 0; --left)
        network.terminalLinks.push_back({random.uniform(0, network.vertexCount), 2.5, 0});
}

/// The capacities that the network gives each vertex, summed over its terminal links.
std::vector<std::pair<double, double>> terminalWeightsOf(const Network& network)
{
    // setTermWeights() is given a vertex's whole weights, not an addition to them, so links to the
    // same vertex are summed first: 1.5 and 2.5 from the source make 4. Vertices without terminal
    // links get 0 and 0.
    std::vector<std::pair<double, double>> weights(network.vertexCount);
    for (const auto& [vertex, fromSource, toSink] : network.terminalLinks) {
        weights[vertex].first += fromSource;
        weights[vertex].second += toSink;
    }
    return weights;
}

TEST(GCGraph, GoesOnFromTheLastFlowToTheSidesOfAFreshSolve)
{
    for (int seed = 1; seed <= 300; ++seed) {
        cv::RNG random(seed);
        Network network = randomNetwork(random);
        GCGraph<double> resumed = graphWithVertices(network.vertexCount);
        network.addTo(resumed);
        resumed.maxFlow();

        // The resumed graph is never rebuilt, so each round starts from the flow left by all the
        // rounds before it.
        for (int change = 1; change <= 4; ++change) {
            changeTerminalLinks(network, random);
            const auto weights = terminalWeightsOf(network);
            for (int vertex = 0; vertex < network.vertexCount; ++vertex)
                resumed.setTermWeights(vertex, weights[vertex].first, weights[vertex].second);
            GCGraph<double> fresh = graphWithVertices(network.vertexCount);
            network.addTo(fresh);

            const double flow = resumed.maxFlow();
            ASSERT_EQ(flow, fresh.maxFlow()) << "seed " << seed << ", change " << change;
            ASSERT_EQ(flow, network.flowByPushRelabel()) << "seed " << seed << ", change " << change;
            ASSERT_EQ(flow, network.capacityOfCut(resumed)) << "seed " << seed << ", change " << change;
            // Equal flow is not enough here: several cuts can share the lowest cost, above all
            // with so many ties. The resumed graph must choose the same one as the fresh graph.
            for (int vertex = 0; vertex < network.vertexCount; ++vertex)
                ASSERT_EQ(resumed.inSourceSegment(vertex), fresh.inSourceSegment(vertex))
                    << "seed " << seed << ", change " << change << ", vertex " << vertex;
        }
    }
}

TEST(GCGraph, RefusesBadArgumentsAndAddsNothing)
{
    // The text is the asserted expression itself, compared in full, so rewording an assertion in
    // the graph breaks this test.
    const auto refuses = [](const char* text) { return raisesOpenCvError(cv::Error::StsAssert, text); };
    GCGraph<double> graph = graphWithVertices(2);

    // Both ends are out of range in a graph of two vertices, and the error is about the first.
    EXPECT_THAT([&] { graph.addEdges(-1, 2, 1, 1); }, refuses("i>=0 && i<(int)vtcs.size()"));
    EXPECT_THAT([&] { graph.addEdges(0, 2, 1, 1); }, refuses("j>=0 && j<(int)vtcs.size()"));
    EXPECT_THAT([&] { graph.addEdges(0, 1, 1, -1); }, refuses("w>=0 && revw>=0"));
    EXPECT_THAT([&] { graph.addEdges(1, 1, 1, 1); }, refuses("i != j"));
    EXPECT_THAT([&] { graph.addTermWeights(2, 1, 1); }, refuses("i>=0 && i<(int)vtcs.size()"));
    EXPECT_THAT([&] { graph.inSourceSegment(2); }, refuses("i>=0 && i<(int)vtcs.size()"));

    EXPECT_TRUE(graph.getEdges().empty());
    EXPECT_EQ(graph.maxFlow(), 0);
    // A vertex with no links and no terminal weights counts as being on the source side once the
    // graph is solved.
    EXPECT_TRUE(graph.inSourceSegment(0));
}

} // namespace

#pragma once

#include <opencv2/core/base.hpp>

#include <algorithm>
#include <utility>
#include <vector>

/// A flow network, solved by the search-tree algorithm of Boykov and Kolmogorov. It is filled, solved once by
/// maxFlow() and then asked for the side of each vertex. A bad argument raises cv::Exception and adds nothing.
/// Instantiated for `double`.
template <class TWeight>
class GCGraph
{
public:
    static constexpr int NO_EDGE = -1;

    /// What Vtx::parent holds in place of an edge.
    static constexpr int TERMINAL = -1;
    static constexpr int ORPHAN = -2;
    static constexpr int PARENT_NULL = -3;

    /// What Vtx::next holds in place of a vertex.
    static constexpr int END_OF_LIST = -1;
    static constexpr int NOT_ACTIVE = -2;

    static constexpr uchar SOURCE_TREE = 0;
    static constexpr uchar SINK_TREE = 1;

    struct Vtx
    {
        TWeight weight = 0;       ///< Residual capacity from the source if positive, to the sink if negative.
        int next = NOT_ACTIVE;    ///< In the list of active vertices.
        int parent = PARENT_NULL; ///< The edge that leads to the parent in the search tree.
        int parentVtx = 0;        ///< Where that edge ends: a walk up the tree need not wait for the edge to be read.
        int first = NO_EDGE;      ///< The newest edge that leaves the vertex.
        int ts = 0;               ///< When `dist` was measured.
        unsigned dist : 31 = 0;   ///< From the terminal, along the tree.
        unsigned t : 1 = SOURCE_TREE;
    };

    /// Edges come in pairs: `e` and `e ^ 1` are the two directions between the same vertices.
    struct Edge
    {
        int dst;
        int next;       ///< The next older edge that leaves the same vertex.
        TWeight weight; ///< Residual capacity.
    };

    /// Empties the graph, keeping its storage, and reserves room. An edge pair counts as two.
    void create(size_t vtxCount, size_t edgeCount);

    /// Vertices are numbered from 0 as they are added.
    int addVtx()
    {
        vtcs.emplace_back();
        return int(vtcs.size()) - 1;
    }

    /// Joins two vertices with the capacity `w` from `i` to `j` and `revw` back.
    void addEdges(int i, int j, TWeight w, TWeight revw)
    {
        requireVertex(i);
        require(isVertex(j), "j>=0 && j<(int)vtcs.size()");
        require(w >= 0 && revw >= 0, "w>=0 && revw>=0");
        require(i != j, "i != j");
        const int pair = int(edges.size());
        edges.emplace_back(j, std::exchange(vtcs[i].first, pair), w);
        edges.emplace_back(i, std::exchange(vtcs[j].first, pair + 1), revw);
    }

    /// Adds to the capacities between a vertex and the terminals. Either may be negative: only their difference
    /// bears on the cut.
    void addTermWeights(int i, TWeight sourceW, TWeight sinkW)
    {
        requireVertex(i);
        TWeight& weight = vtcs[i].weight;
        if (weight > 0)
            sourceW += weight;
        else
            sinkW -= weight;
        flow += std::min(sourceW, sinkW);
        weight = sourceW - sinkW;
    }

    TWeight maxFlow();

    /// The side of the minimum cut, after maxFlow(). A vertex that could lie on either is on the source side.
    bool inSourceSegment(int i) const
    {
        requireVertex(i);
        return vtcs[i].t == SOURCE_TREE || vtcs[i].parent == PARENT_NULL;
    }

    const std::vector<Vtx>& getVertices() const { return vtcs; }
    const std::vector<Edge>& getEdges() const { return edges; }

private:
    class Search;

    static void require(bool condition, const char* text)
    {
        if (!condition) [[unlikely]]
            fail(text);
    }
    [[noreturn]] static void fail(const char* text);

    bool isVertex(int i) const { return size_t(i) < vtcs.size(); }
    void requireVertex(int i) const { require(isVertex(i), "i>=0 && i<(int)vtcs.size()"); }

    std::vector<Vtx> vtcs;
    std::vector<Edge> edges;
    TWeight flow = 0;
};

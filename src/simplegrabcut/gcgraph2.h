#pragma once

#include <opencv2/core/base.hpp>

#include <algorithm>
#include <utility>
#include <vector>

/// A flow network, solved by the search-tree algorithm of Boykov and Kolmogorov. It is filled, solved by maxFlow()
/// and then asked for the side of each vertex. Its terminal weights may then be set anew and the network solved
/// again, which goes on from the flow already found (Kohli and Torr's dynamic cuts) and gives the same sides as a
/// network filled with the new weights from the start. A bad argument raises cv::Exception and adds nothing.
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

    /// The capacities between a vertex and the terminals, as they were given.
    struct TerminalWeights
    {
        TWeight source = 0;
        TWeight sink = 0;
    };

    /// Empties the graph, keeping its storage, and reserves room. An edge pair counts as two.
    void create(size_t vtxCount, size_t edgeCount);

    /// Vertices are numbered from 0 as they are added.
    int addVtx()
    {
        vtcs.emplace_back();
        terminals.emplace_back();
        return int(vtcs.size()) - 1;
    }

    /// Joins two vertices with the capacity `w` from `i` to `j` and `revw` back. Edges are all added before the
    /// first maxFlow().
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
        setTermWeights(i, terminals[i].source + sourceW, terminals[i].sink + sinkW);
    }

    /// Replaces the capacities between a vertex and the terminals. After maxFlow(), the vertex is prepared for the
    /// next one to go on from the flow found; a vertex whose capacities do not change is not touched.
    void setTermWeights(int i, TWeight sourceW, TWeight sinkW);

    /// The value of the maximum flow, which is the capacity of the minimum cut, of the network as it was given.
    /// Memory exhausted on the way raises std::bad_alloc and leaves a graph that has to be filled again.
    TWeight maxFlow();

    /// The side of the minimum cut, after maxFlow(). A vertex that could lie on either is on the source side.
    bool inSourceSegment(int i) const
    {
        requireVertex(i);
        return vtcs[i].t == SOURCE_TREE || vtcs[i].parent == PARENT_NULL;
    }

    const std::vector<Vtx>& getVertices() const { return vtcs; }
    const std::vector<Edge>& getEdges() const { return edges; }
    const std::vector<TerminalWeights>& getTerminalWeights() const { return terminals; }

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
    std::vector<TerminalWeights> terminals;
    TWeight flow = 0;

    /// What a search leaves to the next: the trees, and from setTermWeights() the vertices to look at again.
    bool isSolved = false;
    int firstActive = END_OF_LIST;
    int lastActive = END_OF_LIST;
    std::vector<int> orphans;
    int now = 0;
};

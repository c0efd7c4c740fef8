/*
 * Wraps a directed Boost graph so that two library algorithms can solve the same network that a
 * GCGraph holds. Links and terminal weights are added first, each as an edge paired with its
 * reverse; a solver then runs from the source to the sink and returns the flow. The terminals are
 * ordinary vertices here, placed after the caller's own.
 */
#pragma once

// GCC mistakes the optional inside Boost.Graph's edge iterator for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/boykov_kolmogorov_max_flow.hpp>
#include <boost/graph/push_relabel_max_flow.hpp>
#pragma GCC diagnostic pop

/// A flow network for Boost.Graph's algorithms, filled like a GCGraph. It can be solved any number of times.
class ReferenceNetwork
{
public:
    // The caller's vertices keep their numbers. With 10 of them, 0 to 9, the source is 10 and the
    // sink is 11.
    explicit ReferenceNetwork(int vertexCount)
        : m_graph(vertexCount + 2), m_source(vertexCount), m_sink(vertexCount + 1)
    {
    }

    // Both algorithms find the residual edge through edge_reverse, so the two edges must point at
    // each other. Repeated calls for one pair add parallel edges, whose capacities add up.
    void addEdges(int i, int j, double capacity, double reverseCapacity)
    {
        const auto forward = boost::add_edge(i, j, capacity, m_graph).first;
        const auto backward = boost::add_edge(j, i, reverseCapacity, m_graph).first;
        boost::put(boost::edge_reverse, m_graph, forward, backward);
        boost::put(boost::edge_reverse, m_graph, backward, forward);
    }

    void addTermWeights(int i, double fromSource, double toSink)
    {
        // A terminal link of 0 can carry no flow, so it is left out to keep the graph small.
        if (fromSource > 0)
            addEdges(m_source, i, fromSource, 0);
        if (toSink > 0)
            addEdges(i, m_sink, toSink, 0);
    }

    /// Needs every reverse capacity to be 0.
    double pushRelabel() { return boost::push_relabel_max_flow(m_graph, m_source, m_sink); }
    double boykovKolmogorov() { return boost::boykov_kolmogorov_max_flow(m_graph, m_source, m_sink); }

private:
    using Edge = boost::adjacency_list_traits<boost::vecS, boost::vecS, boost::directedS>::edge_descriptor;
    using VertexProperties = boost::property<
        boost::vertex_color_t, boost::default_color_type,
        boost::property<boost::vertex_distance_t, int, boost::property<boost::vertex_predecessor_t, Edge>>>;
    using EdgeProperties = boost::property<
        boost::edge_capacity_t, double,
        boost::property<boost::edge_residual_capacity_t, double, boost::property<boost::edge_reverse_t, Edge>>>;

    // The colour, distance and predecessor of the vertices are working storage for the
    // Boykov-Kolmogorov algorithm, and the residual capacities for both.
    boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, VertexProperties, EdgeProperties> m_graph;
    int m_source;
    int m_sink;
};

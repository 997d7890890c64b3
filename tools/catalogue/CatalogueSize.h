#pragma once

// Small: tests and the demo. Full: the volumes the benchmarks need. Double: twice the full volumes,
// to show how each action grows with the catalogue.
enum class CatalogueSize { Small, Full, Double };

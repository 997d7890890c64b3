#pragma once

// Small: tests and the demo. Full: the volumes the benchmarks need.
enum class CatalogueSize { Small, Full };

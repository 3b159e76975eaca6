#pragma once

#include <benchmark/benchmark.h>

#include "tests/support/scratch_folder.h"

class QWidget;

// Benchmarks run with an off-screen Qt application and no sound device. Each states its budget in its label.
namespace support {

// Times full repaints of the window with all its children.
void MeasureRepaint(benchmark::State& state, QWidget& window);

}  // namespace support

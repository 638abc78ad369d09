// Times the estimation window on the fan example: opening it for the project
// (setting it up, the first layout and paint of Step 1) and recalculating
// after an edit (leaving Step 3 for Step 4: the system stored and calculated,
// every result label and the seven charts redrawn, Step 4 painted). Both
// should stay well under 100 ms on the development machine.
//
//   estimation_window_benchmark [--benchmark_...]   (run from the source folder)

#include "BenchmarkProgram.h"
#include "editor_window/EstimationDialog.h"
#include "report/HeadlessPlatform.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Program : BenchmarkProgram {
    Program() {
        open(QStringLiteral("examples/fan.QORBEProj"));
        window = std::make_unique<EstimationDialog>(*context);
        window->resize(940, 580);
    }
    void paint() {
        window->repaint();
        QApplication::processEvents();
    }

    std::unique_ptr<EstimationDialog> window;
};

Program& TheProgram() {
    static Program program;
    return program;
}

void OpenTheWindowForAProject(benchmark::State& state) {
    Program& program = TheProgram();
    for (auto _ : state) {
        program.window->showForProject(false, false);
        program.paint();
        state.PauseTiming();
        program.window->closeWithoutVeto();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenTheWindowForAProject)->Unit(benchmark::kMillisecond);

void RecalculateAfterAnEdit(benchmark::State& state) {
    Program& program = TheProgram();
    program.window->showForProject(false, false);
    EstimationWindowModel& model = program.window->model();
    int power = 50;
    for (auto _ : state) {
        state.PauseTiming();
        model.changePage(EstimationStep::Step3);
        program.context->editor().setFieldText(PrmMotorPower, QString::number(power));
        power = power == 50 ? 60 : 50;
        state.ResumeTiming();
        model.changePage(EstimationStep::Step4);
        program.paint();
    }
    program.window->closeWithoutVeto();
}
BENCHMARK(RecalculateAfterAnEdit)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    UseOffscreenPlatformWithoutDisplay();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    TheProgram().window.reset();
    return 0;
}

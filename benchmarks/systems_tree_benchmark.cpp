// Times the systems tree of a 250-system project (the plant example's five
// systems fifty times, as make_large_project.sh writes it): building the
// model and tvwSystems over the opened project and painting it once, and
// following the document through a drop and its undo. The build should stay
// below 0.3 s on the development machine.
//
//   systems_tree_benchmark [--benchmark_...]   (run from the source folder)

#include "BenchmarkProgram.h"
#include "editor_model/SystemsTreeCommands.h"
#include "editor_model/SystemsTreeModel.h"
#include "editor_window/SystemsTreeView.h"
#include "report/HeadlessPlatform.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The plant example's header and its system blocks `repeats` times.
QByteArray LargeProject(int repeats) {
    QFile plant(QStringLiteral("examples/plant.QORBEProj"));
    if (!plant.open(QIODevice::ReadOnly))
        qFatal("examples/plant.QORBEProj cannot be read: run from the source folder");
    const QByteArray text = plant.readAll();
    const qsizetype systems = text.indexOf("[SYSTEM ITEM START]");
    QByteArray project = text.left(systems);
    for (int i = 0; i < repeats; ++i)
        project += text.mid(systems);
    return project;
}

struct Program : BenchmarkProgram {
    Program() {
        const QString file = folder.filePath(QStringLiteral("large.QORBEProj"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(LargeProject(50)) < 0)
            qFatal("the large project cannot be written");
        out.close();
        open(file);
        if (context->document().SystemCount() != SystemSlotCount)
            qFatal("the large project did not open with 250 systems");
    }
};

Program& TheProgram() {
    static Program program;
    return program;
}

void BuildAndPaintTheTree(benchmark::State& state) {
    Program& program = TheProgram();
    for (auto _ : state) {
        SystemsTreeModel model(program.context->document());
        SystemsTreeView view(model);
        view.resize(260, 400);
        view.show();
        view.repaint();
        QApplication::processEvents();
        benchmark::DoNotOptimize(model.rowCount(model.categoryNode(0)));
    }
}
BENCHMARK(BuildAndPaintTheTree)->Unit(benchmark::kMillisecond);

void DropAndUndo(benchmark::State& state) {
    Program& program = TheProgram();
    ProgramContext& context = *program.context;
    SystemsTreeModel model(context.document());
    SystemsTreeCommands commands(context.document(), context.editor(), context.messages(), model);
    SystemsTreeView view(model);
    view.resize(260, 400);
    view.show();
    QApplication::processEvents();
    for (auto _ : state) {
        commands.dropOn(1, 246); // the first fan behind the last one
        context.document().undoStack().undo();
        view.repaint();
    }
}
BENCHMARK(DropAndUndo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    UseOffscreenPlatformWithoutDisplay();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

// The extension of the Python module (mizwar._engine): the text under one set of corpus
// options, built once, and the commands of mizwar-cli run over it. The commands, their options
// and their JSON documents are the program's own (command_runner.h); the Python side only turns
// keyword arguments into a command line and the document into Python objects.

#include "command.h"
#include "command_runner.h"
#include "corpus/corpus_store.h"
#include "corpus_options.h"

#include <CLI/CLI.hpp>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace py = pybind11;

namespace mizwar::cli {
namespace {

// The corpus options read from `args` (--rendering, --waw, --basmala, --ma) by the same
// definitions the commands use; a wrong value is a ValueError with the line the program writes.
CorpusOptions corpusOptionsOf(const std::vector<std::string>& args) {
    CLI::App app("corpus");
    CorpusOptions options;
    addCorpusOptions(app, options);
    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
        checkCorpusOptions(options);
    } catch (const CLI::ParseError& e) {
        throw py::value_error(e.what());
    } catch (const UsageError& e) {
        throw py::value_error(e.what());
    }
    return options;
}

class Text {
public:
    explicit Text(const std::vector<std::string>& corpusArgs)
        : options_(corpusOptionsOf(corpusArgs)), store_(build(options_)) {}

    // Runs one command line; gives its exit code, its output and what it wrote on stderr. The
    // interpreter's lock is released meanwhile, so other Python threads go on.
    std::tuple<int, py::bytes, std::string> run(const std::vector<std::string>& args) const {
        std::ostringstream out;
        std::ostringstream err;
        int code = kOk;
        {
            py::gil_scoped_release released;
            const PreparedCorpus prepared(store_);
            code = runCommandLine(args, out, err);
        }
        return {code, py::bytes(out.str()), err.str()};
    }

private:
    static CorpusStore build(const CorpusOptions& options) {
        py::gil_scoped_release released;
        return CorpusStore::fromEmbeddedData(options);
    }

    CorpusOptions options_;
    CorpusStore store_;
};

// Whether the command reads the corpus options (and so the text a Text holds).
bool takesCorpusOptions(const std::string& name) {
    for (const Command& c : commandRegistry()) {
        if (c.name != name)
            continue;
        CLI::App app(name);
        c.define(app);
        return app.get_option_no_throw("--rendering") != nullptr;
    }
    return false;
}

std::vector<std::string> commandNames() {
    std::vector<std::string> names;
    for (const Command& c : commandRegistry())
        names.push_back(c.name);
    return names;
}

} // namespace
} // namespace mizwar::cli

PYBIND11_MODULE(_engine, m) {
    using namespace mizwar::cli;
    m.doc() = "The engine of Mizwar: the text built once and the commands of mizwar-cli over it.";
    py::class_<Text>(m, "Text")
        .def(py::init<const std::vector<std::string>&>(), py::arg("corpus_args"))
        .def("run", &Text::run, py::arg("args"));
    m.def("takes_corpus_options", &takesCorpusOptions, py::arg("command"));
    m.def("command_names", &commandNames);
    m.attr("OK") = kOk;
    m.attr("REFUSED") = kRefused;
    m.attr("BAD_USAGE") = kBadUsage;
}

#pragma once
// The Python side of a call's arguments: the mode, the unit systems, the
// thread count and the property list checked with propcalc's words, and the
// argument values (numbers, texts, or arrays of either) read into columns of
// texts for the computing calls.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <string>
#include <vector>

#include "python/src/StateBatch.h"

namespace py = pybind11;

// A message as a Python text: bytes that are not UTF-8 (from a bytes
// argument) are written as \xNN escapes.
py::str MessageText(const std::string& message);
// Raises ValueError with the whole message, NUL bytes of a text included.
[[noreturn]] void RaiseValueError(const std::string& message);

// The mode of a label; TypeError for what is not a text, ValueError for an
// unknown mode.
const ModeInfo& ModeOf(const py::handle& mode);
// The UnitSystem of "si", "british" or "technical"; `which` names the argument
// ("args", "results") in the message.
int UnitsOf(const py::handle& units, const char* which);
// The worker thread count: all cores for None.
int ThreadsOf(const py::handle& threads);

// The shown rows by the module's keys ("X", "P", … "rho", … "R").
const std::vector<std::string>& PropertyKeys();
// The rows of a property list: every row for None.
std::vector<int> RowsOf(const py::handle& properties);

// An argument's values as NumPy gives them: numbers (any real dtype) or texts
// (str, bytes, or objects that are numbers or texts).
struct ArgumentValues {
    py::array array;
    bool texts = false;
    bool none = false;  // no argument given

    // The values broadcast to shape and seen as a column of texts; one value
    // stays a single element. The column points into this object.
    ArgumentColumn ColumnFor(const std::vector<py::ssize_t>& shape, const char* which);

private:
    py::array_t<double> numbers_;
    std::vector<std::string> textStore_;
};

// Reads one argument (`which` is "first" or "second" in messages): a number,
// a text, or an array (or nested sequence) of numbers or texts. TypeError for
// anything else (bool, complex, dates).
ArgumentValues ValuesOf(const py::handle& argument, const char* which);

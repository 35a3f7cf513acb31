// The Python module waterprops: one state of water or steam (state), NumPy
// arrays of states on every core (states), and the words and units of what
// they return.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cmath>

#include "calculation/TableTexts.h"
#include "fast/FastEvaluation.h"
#include "python/src/Arguments.h"
#include "python/src/Docstrings.h"
#include "tools/propcalc/Messages.h"
#include "tools/propcalc/OutputForms.h"
#include "units/NumberFormat.h"
#include "units/PropertyNames.h"

namespace {

// The one language of every word, name and unit the module returns, so that the phase of a single
// state matches the entry in PHASES.
constexpr NameLanguage kWords = NameLanguage::English;

py::object NumberOrNone(double x)
{
    if (std::isnan(x))
        return py::none();
    return py::float_(x);
}

// Computes one state on a calculation of its own. The settings are checked first, then the kind of
// the arguments, and only then are their texts handed to CalculateState, so a wrong word is
// reported before a wrong number.
py::dict OneState(const py::object& modeArg, const py::object& first, const py::object& second, const py::object& args,
                  const py::object& results)
{
    const ModeInfo& mode = ModeOf(modeArg);
    CPropertiesCalc calc{FastEvaluation()};
    calc.m_argumentUnits = UnitsOf(args, "args");
    calc.m_resultUnits = UnitsOf(results, "results");
    ArgumentValues values[2] = {ValuesOf(first, "first"), ValuesOf(second, "second")};
    if (values[0].none)
        throw py::type_error("the first argument must be a number or a text, not None");
    std::string texts[2];
    for (int a = 0; a < 2; ++a) {
        // A number or text becomes an array without dimensions, while even a list of one element
        // has one dimension and is refused.
        if (values[a].array.ndim() != 0)
            throw py::type_error("state takes one number or text per argument; states takes arrays");
        char buffer[32];
        // TextOf returns a view into either the local buffer or the temporary value, so the text
        // is copied before the buffer goes out of scope.
        texts[a] = std::string(values[a].ColumnFor({}, a == 0 ? "first" : "second").TextOf(0, buffer));
    }
    // This waits until the texts are read because the message quotes the extra one. Only None
    // counts as not given: an empty text as second argument of 'ps' is still refused.
    if (mode.argumentCount == 1 && !values[1].none)
        RaiseValueError(std::string(mode.label) + " takes one argument: extra argument '" + texts[1] + "'");
    // An empty refusal means the state was computed; otherwise it is the message to raise, and the
    // values in calc are not read.
    const std::string refusal = CalculateState(calc, mode, texts[0], texts[1]);
    if (!refusal.empty())
        RaiseValueError(refusal);

    py::dict out;
    out["mode"] = std::string(mode.label);
    out["phase"] = std::string(PhaseWord(calc.m_phase, kWords));
    out["region"] = std::string(RegionWord(calc.m_displayRegion, kWords));
    for (int row = 0; row < kShownRows; ++row) {
        const py::str key(PropertyKeys()[static_cast<std::size_t>(row)]);
        // A row with a summary index holds for the whole state and gives one number, asked for
        // with column -1. The others give a (water, steam) pair from columns 0 and 1.
        if (SummaryIndexOfRow(row) >= 0)
            out[key] = NumberOrNone(ShownValue(calc, row, -1));
        else
            out[key] = py::make_tuple(NumberOrNone(ShownValue(calc, row, 0)), NumberOrNone(ShownValue(calc, row, 1)));
    }
    return out;
}

std::vector<py::ssize_t> ShapeOf(const py::array& array)
{
    return std::vector<py::ssize_t>(array.shape(), array.shape() + array.ndim());
}

// Prepares plain C++ input and output, lets ComputeStates fill them without the GIL, and then
// builds the parts that need Python objects. The result arrays are created first, and the workers
// write straight into their memory.
py::dict ManyStates(const py::object& modeArg, const py::object& first, const py::object& second,
                    const py::object& args, const py::object& results, const py::object& threadsArg,
                    const py::object& properties)
{
    BatchInput input;
    input.mode = &ModeOf(modeArg);
    input.argumentUnits = UnitsOf(args, "args");
    input.resultUnits = UnitsOf(results, "results");
    const int threads = ThreadsOf(threadsArg);
    const std::vector<int> rows = RowsOf(properties);
    ArgumentValues firstValues = ValuesOf(first, "first");
    ArgumentValues secondValues = ValuesOf(second, "second");
    if (firstValues.none)
        throw py::type_error("the first argument must be numbers or texts, not None");

    const py::module_ numpy = py::module_::import("numpy");
    // NumPy's rules apply: the shapes (2, 1) and (3,) give (2, 3), and shapes that do not fit
    // together raise an error here, before anything is computed.
    const auto shape = numpy
                           .attr("broadcast_shapes")(py::tuple(py::cast(ShapeOf(firstValues.array))),
                                                     py::tuple(py::cast(ShapeOf(secondValues.array))))
                           .cast<std::vector<py::ssize_t>>();
    input.first = firstValues.ColumnFor(shape, "first");
    input.second = secondValues.ColumnFor(shape, "second");
    if (input.mode->argumentCount == 1 && !secondValues.none) {
        char buffer[32];
        RaiseValueError(std::string(input.mode->label) + " takes one argument: extra argument '" +
                        std::string(input.second.TextOf(0, buffer)) + "'");
    }
    // Starting from 1 makes two plain numbers, whose common shape is (), count as one state. A
    // dimension of length 0 makes the count 0.
    input.count = 1;
    for (py::ssize_t n : shape)
        input.count *= static_cast<std::size_t>(n);

    py::dict out;
    BatchOutput output;
    std::vector<py::ssize_t> pairShape = shape;
    pairShape.push_back(2);
    for (int row : rows) {
        PropertyOutput p;
        p.row = row;
        const py::str key(PropertyKeys()[static_cast<std::size_t>(row)]);
        if (SummaryIndexOfRow(row) >= 0) {
            // The memory starts uninitialised and is filled later by WriteState. The dict keeps a
            // reference to the array, so the pointer in p stays valid after this block.
            py::array_t<double> values(shape);
            p.summary = values.mutable_data();
            out[key] = values;
        } else {
            py::array_t<double> values(pairShape);
            p.water = values.mutable_data();
            // Water and steam alternate along the last dimension. With a stride of 2, state 3 has
            // its water value at position 6 and its steam value at position 7.
            p.steam = p.water + 1;
            p.stride = 2;
            out[key] = values;
        }
        output.properties.push_back(p);
    }
    py::array_t<std::int8_t> phase(shape), region(shape), status(shape);
    output.phase = phase.mutable_data();
    output.region = region.mutable_data();
    output.status = status.mutable_data();
    // Plain strings, because the workers run without the GIL and may not create Python objects.
    // They become Python texts further down.
    std::vector<std::string> reasons(input.count);
    output.reasons = &reasons;
    {
        // ComputeStates gets only pointers and C++ objects, which lets other Python threads run
        // meanwhile. The inner block takes the GIL back before NumPy is called again.
        py::gil_scoped_release released;
        ComputeStates(input, output, threads);
    }
    py::array reasonArray = numpy.attr("full")(py::tuple(py::cast(shape)), "", "object");
    // Reshaping this freshly made, contiguous array gives a view, so what is written through the
    // flat index lands in reasonArray in its full shape.
    py::object flatReasons = reasonArray.attr("reshape")(-1);
    for (std::size_t i = 0; i < input.count; ++i)
        if (status.data()[i] != 0)
            flatReasons[py::int_(i)] = MessageText(reasons[i]);
    out["phase"] = phase;
    out["region"] = region;
    out["status"] = status;
    out["reason"] = reasonArray;
    return out;
}

std::string TableText(double x)
{
    // Uninitialised until CountLeadingZeros fills it, so that call has to come before zeros[0] is
    // used.
    int zeros[1];
    CountLeadingZeros(zeros, 0, x);
    return AppendExponent(zeros[0], 10, FormatSignificant(x, true, 9), false);
}

std::string UnitOf(const py::object& key, const py::object& results)
{
    // Wrapping the key in a tuple makes RowsOf refuse None, which on its own would mean every row.
    // One key gives exactly one row or raises, so front() has an element to return.
    const std::vector<int> rows = RowsOf(py::make_tuple(key));
    return PropertyUnit(rows.front(), static_cast<UnitSystem>(UnitsOf(results, "results")), kWords);
}

// Calls word for 0 up to count - 1, so the place of a word in the tuple equals the code that the
// phase or region array holds.
py::tuple Words(int count, std::string_view (*word)(int, NameLanguage))
{
    py::tuple words(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        words[static_cast<std::size_t>(i)] = std::string(word(i, kWords));
    return words;
}

}  // namespace

PYBIND11_MODULE(waterprops, m)
{
    m.doc() = kModuleDoc;
    m.def("state", &OneState, kStateDoc, py::arg("mode"), py::arg("first"), py::arg("second") = py::none(),
          py::arg("args") = "si", py::arg("results") = "si");
    m.def("states", &ManyStates, kStatesDoc, py::arg("mode"), py::arg("first"), py::arg("second") = py::none(),
          py::arg("args") = "si", py::arg("results") = "si", py::arg("threads") = py::none(),
          py::arg("properties") = py::none());
    m.def("table_text", &TableText, kTableTextDoc, py::arg("value"));
    m.def("unit", &UnitOf, kUnitDoc, py::arg("key"), py::arg("results") = "si");

    py::list keys, summary;
    py::dict names;
    // The three attributes are built from the same rows as the results, so PROPERTIES has the
    // order of the keys in a returned dict when no property list is given.
    for (int row = 0; row < kShownRows; ++row) {
        const std::string& key = PropertyKeys()[static_cast<std::size_t>(row)];
        keys.append(key);
        if (SummaryIndexOfRow(row) >= 0)
            summary.append(key);
        names[py::str(key)] = std::string(PropertyName(row, kWords));
    }
    m.attr("PROPERTIES") = py::tuple(keys);
    m.attr("SUMMARY") = py::tuple(summary);
    m.attr("NAMES") = names;
    // The counts rest on SaturationLine and Supercritical having the highest values of their
    // enums; a value added after them would be missing here. A refused state has the code -1,
    // which in Python picks the last word, so the status has to be looked at first.
    m.attr("PHASES") = Words(SaturationLine + 1, PhaseWord);
    m.attr("REGIONS") = Words(Supercritical + 1, RegionWord);
}

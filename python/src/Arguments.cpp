/*
 * Turns the Python objects of a call into the plain C++ values the computing code takes, raising
 * TypeError for the wrong kind of object and ValueError for an unknown word or a number out of
 * range. The mode, units, threads and property list are each checked by a function of their own.
 * Argument values take two steps: ValuesOf reads an object into a NumPy array and notes whether it
 * holds numbers, texts or nothing, and ColumnFor spreads that array to the common shape once it is
 * known. The resulting column only points into its ArgumentValues, which must outlive it.
 */
#include "python/src/Arguments.h"

#include <thread>

#include "units/PropertyNames.h"

namespace {

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

std::string TypeName(const py::handle& value) { return py::str(py::type::handle_of(value).attr("__name__")); }

std::string TextOf(const py::handle& value, const char* what)
{
    // The cast alone would also take bytes, so the type is tested first.
    if (!py::isinstance<py::str>(value))
        throw py::type_error(std::string(what) + " must be a text, not " + TypeName(value));
    return value.cast<std::string>();
}

// The NumPy scalar types that are real numbers.
struct NumberTypes {
    py::object integer;
    py::object floating;
};

// A text of one element of an object, str or bytes array.
std::string ElementText(const py::handle& item, const NumberTypes& types, const char* which)
{
    if (py::isinstance<py::str>(item))
        return item.cast<std::string>();
    if (py::isinstance<py::bytes>(item))
        return std::string(py::reinterpret_borrow<py::bytes>(item));
    // A Python bool is an instance of int and has to be excluded by name. NumPy's own types are
    // tested as well, because an np.int64 or np.float32 inside an object array is neither a Python
    // int nor a float.
    const bool number =
        ((py::isinstance<py::float_>(item) || py::isinstance<py::int_>(item)) && !py::isinstance<py::bool_>(item)) ||
        py::isinstance(item, types.integer) || py::isinstance(item, types.floating);
    if (!number)
        throw py::type_error(std::string("the ") + which + " argument must be numbers or texts, not " + TypeName(item));
    // A Python integer as written, digit for digit: one beyond a double is
    // refused as propcalc refuses its digits.
    if (py::isinstance<py::int_>(item))
        return std::string(py::str(item));
    char buffer[32];
    return std::string(NumberText(item.cast<double>(), buffer));
}

}  // namespace

py::str MessageText(const std::string& message)
{
    // With backslashreplace a stray byte becomes text instead of a decoding error: the byte 0xFF
    // comes out as the four characters \xff.
    PyObject* text = PyUnicode_DecodeUTF8(message.data(), static_cast<Py_ssize_t>(message.size()), "backslashreplace");
    if (!text)
        throw py::error_already_set();
    return py::reinterpret_steal<py::str>(text);
}

void RaiseValueError(const std::string& message)
{
    // The exception is given a Python text object, since a C string would end at the first NUL.
    PyErr_SetObject(PyExc_ValueError, MessageText(message).ptr());
    throw py::error_already_set();
}

const ModeInfo& ModeOf(const py::handle& mode)
{
    const std::string label = TextOf(mode, "the mode");
    const ModeInfo* found = FindMode(label);
    if (!found)
        RaiseValueError("unknown mode " + Quoted(label) + " (ps, ts, p,t, p,h, p,u, p,s)");
    return *found;
}

int UnitsOf(const py::handle& units, const char* which)
{
    const std::string name = TextOf(units, which);
    if (name == "si")
        return UnitSI;
    if (name == "british")
        return UnitBritish;
    if (name == "technical")
        return UnitTechnical;
    RaiseValueError(std::string(which) + ": " + Quoted(name) + " is not a unit system (si, british or technical)");
}

int ThreadsOf(const py::handle& threads)
{
    // hardware_concurrency may return 0 when the number of cores is unknown; max turns that into
    // one thread.
    if (threads.is_none())
        return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (!py::isinstance<py::int_>(threads) || py::isinstance<py::bool_>(threads))
        throw py::type_error("threads must be a whole number, not " + TypeName(threads));
    const long long n = threads.cast<long long>();
    if (n < 1 || n > 4096)
        RaiseValueError("threads: " + std::to_string(n) + " is not a thread count from 1 to 4096");
    return static_cast<int>(n);
}

// A key's position is its row number. RowsOf returns positions as rows and the module looks keys
// up by row, so the order here must stay that of the table's rows.
const std::vector<std::string>& PropertyKeys()
{
    // The table's symbols, in letters that a keyboard types.
    static const std::vector<std::string> keys = {"X",  "P",      "T",  "H",  "rho", "V", "U",     "S",    "Cv",
                                                  "Cp", "lambda", "nu", "mu", "Pr",  "W", "sigma", "beta", "R"};
    return keys;
}

std::vector<int> RowsOf(const py::handle& properties)
{
    std::vector<int> rows;
    if (properties.is_none()) {
        for (int row = 0; row < kShownRows; ++row)
            rows.push_back(row);
        return rows;
    }
    // A str can be iterated too: 'PT' would otherwise pass as the two keys P and T.
    if (py::isinstance<py::str>(properties))
        throw py::type_error("properties must be a list of property keys, not a single text");
    const std::vector<std::string>& keys = PropertyKeys();
    for (const py::handle item : py::iter(properties)) {
        const std::string key = TextOf(item, "a property key");
        const auto at = std::find(keys.begin(), keys.end(), key);
        if (at == keys.end()) {
            std::string known;
            for (const std::string& k : keys)
                known += (known.empty() ? "" : ", ") + k;
            RaiseValueError("unknown property " + Quoted(key) + " (" + known + ")");
        }
        const int row = static_cast<int>(at - keys.begin());
        // A key given twice keeps its first place: ['T', 'P', 'T'] gives the rows of T and P, once
        // each and in that order.
        if (std::find(rows.begin(), rows.end(), row) == rows.end())
            rows.push_back(row);
    }
    return rows;
}

ArgumentValues ValuesOf(const py::handle& argument, const char* which)
{
    ArgumentValues values;
    if (argument.is_none()) {
        values.none = true;
        // The shape () broadcasts with any other shape and leaves it unchanged, so a missing
        // argument has no effect on the shape of the result.
        values.array = py::array_t<double>(std::vector<py::ssize_t>{});
        return values;
    }
    const py::module_ numpy = py::module_::import("numpy");
    // One text stays an object, whole: NumPy's own text type drops trailing NULs.
    const bool oneText = py::isinstance<py::str>(argument) || py::isinstance<py::bytes>(argument);
    values.array = numpy.attr("asarray")(argument, oneText ? py::object(py::str("object")) : py::object(py::none()));
    // Bool ('b') and complex ('c') arrays match neither group below and end in the TypeError.
    // Python integers too large for NumPy's integer types arrive as objects, so ElementText still
    // sees all their digits.
    const char kind = values.array.dtype().kind();
    if (kind == 'f' || kind == 'i' || kind == 'u') {
        values.array = numpy.attr("asarray")(values.array, "float64");
        return values;
    }
    if (kind == 'U' || kind == 'S' || kind == 'O') {
        values.texts = true;
        return values;
    }
    throw py::type_error(std::string("the ") + which + " argument must be numbers or texts, not " +
                         std::string(py::str(values.array.dtype())));
}

ArgumentColumn ArgumentValues::ColumnFor(const std::vector<py::ssize_t>& shape, const char* which)
{
    ArgumentColumn column;
    if (none)
        return column;
    const py::module_ numpy = py::module_::import("numpy");
    // A single value is not repeated, because ArgumentColumn::TextOf serves it for every index.
    // Otherwise the elements follow in row order: [[1], [10]] spread to the shape (2, 3) reads 1,
    // 1, 1, 10, 10, 10.
    py::array flat = array.size() == 1
                         ? array.attr("reshape")(1)
                         : numpy.attr("broadcast_to")(array, py::tuple(py::cast(shape))).attr("reshape")(-1);
    column.size = static_cast<std::size_t>(flat.size());
    if (!texts) {
        // The flat array may still have gaps between its elements, as a slice with a step does,
        // while the column is read through a bare pointer. Keeping the array in numbers_ keeps
        // that pointer valid.
        numbers_ = numpy.attr("ascontiguousarray")(flat, "float64");
        column.numbers = numbers_.data();
        return column;
    }
    textStore_.clear();
    textStore_.reserve(column.size);
    const NumberTypes types{numpy.attr("integer"), numpy.attr("floating")};
    for (const py::handle item : flat.attr("tolist")())
        textStore_.push_back(ElementText(item, types, which));
    column.texts = textStore_.data();
    return column;
}

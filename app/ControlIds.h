#pragma once
// The identifiers of the controls of dialog template 102.

enum ControlId : int {
    IdModePs = 1000,  // the six mode buttons, 1000..1005 in the order of kInputModes
    IdModeTs = 1001,
    IdModePT = 1002,
    IdModePH = 1003,
    IdModePU = 1004,
    IdModePS = 1005,
    IdCalculate = 1006,           // "Рассчитать"
    IdClear = 1007,               // "Очистить"
    IdFirstArg = 1010,            // first argument edit
    IdSecondArg = 1011,           // second argument edit
    IdTableFrame = 1012,          // hidden frame the result table is drawn into
    IdLeftBox = 1020,             // hidden frame below the table, left of the argument labels
    IdWindowSize = 1022,          // "Окно"
    IdArgLabelBox = 1023,         // hidden frame of the argument letters
    IdDigitsSpin = 1025,          // up-down control of the digit count
    IdDigits = 1026,              // read-only edit of the digit count
    IdColor = 1027,               // check box "Цвет"
    IdArgumentsLabel = 1030,      // "Аргументы"
    IdDigitsLabel = 1031,         // "Разряды"
    IdResultUnits = 1033,         // combo box of the result unit system
    IdArgumentUnits = 1034,       // combo box of the argument unit system
    IdUnitsLabel = 1035,          // "Единицы"
    IdResultUnitsLabel = 1036,    // "fx"
    IdArgumentUnitsLabel = 1037,  // " x"
};

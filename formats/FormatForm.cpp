/*
 * A settings dialog with a default OK button that accepts only when validate returns true; AddRow
 * puts a named, prefilled line edit into a form layout and returns it.
 */
#include "formats/FormatForm.h"
#include "platform/ScreenFit.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

FormatForm::FormatForm(QWidget* parent) : QDialog(parent) {
    FitOnFirstShow(this);
    btOk = new QPushButton(QStringLiteral("OK"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setDefault(true);
    connect(btOk, &QPushButton::clicked, this, &FormatForm::btOk_Click);
}

void FormatForm::btOk_Click() {
    // A failed validate leaves the dialog open.
    if (validate()) accept();
}

QLineEdit* FormatForm::AddRow(QFormLayout* form, const QString& name, const QString& label, const QString& value) {
    auto* e = new QLineEdit(value, form->parentWidget());
    e->setObjectName(name);
    form->addRow(label, e);
    return e;
}

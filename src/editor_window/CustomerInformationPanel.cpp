/*
 * Builds the customer step's form from the CustomerFieldTexts table, one line edit per entry. An
 * entry with a caption starts a new grid row, and entries without one join that row's horizontal
 * line, each with an optional separator label before its edit. Each edit forwards what is typed to
 * CustomerInformationModel::setText for its field. showModel() writes the model's texts back
 * whenever the model emits changed(), pairing m_edits with the table by index because both keep
 * the same order.
 */
#include "editor_window/CustomerInformationPanel.h"

#include "editor_model/CustomerInformationModel.h"
#include "editor_window/EstimationButton.h"
#include "ui/ShowModelValue.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Room for the characters an edit takes, at the width of a wide letter.
int EditWidth(const QLineEdit& edit, int maxLength) {
    // Lengths above 30 count as 30; with a 'W' advance of 10 pixels and a max length of 20, the
    // width is 20 * 10 * 3 / 4 + 12 = 162 pixels.
    const int perCharacter = edit.fontMetrics().horizontalAdvance(u'W');
    return std::min(maxLength, 30) * perCharacter * 3 / 4 + 12;
}

} // namespace

CustomerInformationPanel::CustomerInformationPanel(CustomerInformationModel& model, QWidget* parent)
    : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("pnlStp1"));
    auto* fields = new QGridLayout;
    // Each edit's accessible name is looked up in CustomerTextFields at the same index, so the two
    // tables must be of equal length.
    static_assert(std::size(CustomerFieldTexts) == std::size(CustomerTextFields));
    QHBoxLayout* line = nullptr;
    QLabel* caption = nullptr;
    for (const CustomerFieldText& text : CustomerFieldTexts) {
        // Entries without a caption add to the line made for the previous caption, so the first
        // entry must have a caption or line is still null.
        if (text.caption != nullptr) {
            caption = new QLabel(QString::fromLatin1(text.caption));
            // The city's caption is the one label of the city, state and zip line.
            if (text.field == &CustomerInfo::City)
                caption->setObjectName(QStringLiteral("lblStp1_CityStatZip"));
            const int row = fields->rowCount();
            fields->addWidget(caption, row, 0);
            line = new QHBoxLayout;
            line->setSpacing(4);
            fields->addLayout(line, row, 1);
        }
        if (text.separator != nullptr)
            line->addWidget(new QLabel(QString::fromLatin1(text.separator)));
        auto* edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(text.objectName));
        edit->setMaxLength(text.maxLength);
        // The name the Edit menu gives the field: "City" rather than "City, State".
        edit->setAccessibleName(QString::fromLatin1(CustomerTextFields[m_edits.size()].name));
        ProjectTextValidator::install(edit, text.filter);
        if (text.caption != nullptr)
            caption->setBuddy(edit);
        // Fields under 45 characters get a fixed width and stretch 0; longer ones start at their
        // computed width and grow with stretch 1.
        if (text.maxLength < 45)
            edit->setFixedWidth(EditWidth(*edit, text.maxLength));
        else
            edit->setMinimumWidth(EditWidth(*edit, text.maxLength));
        line->addWidget(edit, text.maxLength < 45 ? 0 : 1);
        const auto field = text.field;
        connect(edit, &QLineEdit::textChanged, this,
                [this, field](const QString& typed) { m_model.setText(field, typed); });
        m_edits.push_back(edit);
    }
    // A trailing expanding spacer in each row's line keeps the fixed-width edits packed to the
    // left.
    for (int row = 0; row < fields->rowCount(); ++row)
        if (auto* item = fields->itemAtPosition(row, 1); item && item->layout())
            item->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding));

    auto* hint = new QLabel(QString::fromLatin1(CustomerInformationHint));
    hint->setObjectName(QStringLiteral("lblStp1_Hint"));
    hint->setWordWrap(true);
    m_clear = CreateEstimationButton(EstimationButtons::ClearInfo);
    m_editContact = CreateEstimationButton(EstimationButtons::EditContact);
    // Clear only calls the model; the edits follow through changed(). Edit contact gets no
    // connection in this panel.
    connect(m_clear, &QPushButton::clicked, this, [this] { m_model.clear(); });

    auto* side = new QVBoxLayout;
    side->addWidget(hint);
    side->addSpacing(12);
    side->addWidget(m_clear, 0, Qt::AlignLeft);
    side->addWidget(m_editContact, 0, Qt::AlignLeft);
    side->addStretch();

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addStretch();
    layout->addLayout(left, 3);
    layout->addSpacing(24);
    layout->addLayout(side, 2);

    connect(&m_model, &CustomerInformationModel::changed, this,
            &CustomerInformationPanel::showModel);
    // Fills the edits once at construction, since the model may already hold texts before any
    // changed().
    showModel();
}

void CustomerInformationPanel::showModel() {
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        ShowModelText(m_edits[i], m_model.text(CustomerFieldTexts[i].field));
    }
}

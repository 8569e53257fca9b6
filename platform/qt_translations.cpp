#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

std::unique_ptr<QTranslator> install_qt_translations() {
    auto translator = std::make_unique<QTranslator>();
    // The system locale's languages for messages, most wanted first: "de_AT" finds qtbase_de.qm.
    // Widgets, printing and the network are all of Qt's base module.
    if (!translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

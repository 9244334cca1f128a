#pragma once
// The campaign config document: the [Config] keys in the order the campaign form
// writes them, the values a new campaign saves, and the "--" line that closes
// [Config], [XPs] and [XPTotal].

#include <QDate>
#include <QString>
#include <QStringList>

class IniStore;

namespace ConfigCampanha {

// "--" = 98 dashes.
QString Separador();
QString Tracos();

// The 74 [Config] keys in the campaign form's order (without "--").
const QStringList &ChavesConfig();

// The in-world date a new campaign starts on: today's day and month, 700 years back.
QDate DataCampPadrao(const QDate &hoje);

// What a new campaign's first save writes for each [Config] key when the master
// changes nothing. Blocos is "as the reset leaves it", so the caller passes it.
QString ValorNovo(const QString &chave, const QDate &hoje, const QDate &dataCamp, bool blocos);

// Deletes the section's "--" and writes it again as its last key.
void FechaSecao(IniStore &store, const QString &secao);

// Writes a new campaign's document into the store: [Config] with every key in order
// and "--" last, then [XPTotal] and [XPs] holding only "--".
void EscreveNovaCampanha(IniStore &store, const QDate &hoje, const QDate &dataCamp, bool blocos);

// [Config] NumCovidados as the summaries show it: a whole number above 0, else empty and
// they leave their "Campanha para Até" phrase out (a new campaign stores it empty).
QString MaximoJogadores(const QString &numConvidados);

}

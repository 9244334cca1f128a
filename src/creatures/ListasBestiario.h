#pragma once
// The bestiary's lists without a window: the rows of the list grid (catalogue, shared
// creatures, the campaign's non-player characters, prepared creatures and troops), what a
// row click opens, and what each opener may see.

#include "CatalogoCriaturas.h"
#include "EstadoCriatura.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Bestiario {

// One grid row: its five columns in order.
struct TLinhaLista {
    QString id;      // ScID: creature or character id
    QString titulo;  // ScTitulo
    QString tipo;    // ScTIPO: prepared creature number or troop section
    QString cria;    // ScCria: the creature's name, "PDM" for a character
    QString org;     // ScORG: "PDM", "Criatura", "Tropa" or empty
    bool operator==(const TLinhaLista &) const = default;
};

QList<TLinhaLista> LinhasCatalogo(const QList<TLinhaCatalogo> &linhas);

// The campaign's non-player characters (campanha.personagem, TP "PDM"); none without a campaign.
QList<TLinhaLista> ListaPDM(qint64 campanha);
// The creatures users shared on the server (ids above 10000).
QList<TLinhaLista> ListaComuns();
// A shared creature's row, all its columns; empty when there is none.
TRegistroCriatura CriaturaComum(qint64 id);

// What the prepared list reads of the combat document: a key, and a section's key names.
struct TDocumentoPreparadas {
    std::function<QString(const QString &secao, const QString &chave)> ler;
    std::function<QStringList(const QString &secao)> chaves;
};
// Prepared creatures MON_0 up to the counter (blank ones skipped), then the troops that
// have a creature record.
QList<TLinhaLista> ListaPreparadas(const TDocumentoPreparadas &doc);

enum class TAbertura {
    Personagem,  // a non-player character: the character window
    Tropa,       // a troop: the troop tab
    Painel,      // a creature: the customisation pane
};
TAbertura AberturaDaLinha(const TLinhaLista &linha);
// The row's id as a whole number above 0; nothing for anything else.
std::optional<qint64> IdDaLinha(const TLinhaLista &linha);

// What the form shows for its opener: the campaign's lists and writes are the master's.
struct TVisibilidade {
    bool listas = true;       // "Preparadas" and "Criadas"
    bool criar = true;        // "Criar"
    bool salvar = true;       // the pane's save bar
    bool relatorio = true;    // the balance report
    bool ferramentas = true;  // the tools bar
    bool imagens = true;      // the picture and token rows
};
TVisibilidade Visibilidade(const QString &chamador, bool mestre);

}

#pragma once
// The selected combatant's stat block: its page (hit points, armour classes, saves,
// attacks with damage and criticals, active effects, special attacks and qualities,
// picture and appearance), the picture found for it and its row of the campaign's target
// list. The page and the attack text depend only on the grid row, the current-character
// values (CombatenteAtual) and the records they read.
//
//   Selecionado::Preenche(grade, linha);
//   TPaginaBloco p = Bloco::Pagina(grade, linha, verImagens);
//   WBMonstro->MostrarTexto(p.html, p.imagens);
//   Bloco::AtualizaAlvo(grade, linha);

#include "GradeIniciativa.h"
#include "Pagina.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

// What the stat block reads and writes on the application server; tests fake it.
struct TFontesBloco {
    // Rows of a server table as record text (Uteis::SelectRows).
    std::function<QString(const QString &banco, const QString &tabela, const QString &campos, const QString &condicao)>
        Servidor;
    // AtualizarAlvo: the target row's id, CA, RM, VON, REF, FRT and RD. Throws on a refusal.
    std::function<void(const QStringList &valores)> AtualizarAlvo;
};
TFontesBloco &FontesBloco();

struct TPaginaBloco {
    QString html;
    // The web pictures the page may show (http or https with a host).
    QList<QUrl> imagens;
};

namespace Bloco {

// The name shown: the name cell up to its first "_".
QString NomeVisivel(const QString &nome);

// The attack values of a bonus under a base attack: one value up to 5, then one more for
// every five points (+12/+7/+2 at 11).
QString ValoresAtaque(int bonus, int bba, bool ataqueTotal);

// The attacks AR1..AR20 of column 13, each with its bonus, damage and critical.
Uteis::THtml TextoAtaques(const IGradeIniciativa &grade, int linha);

// The special attacks and the special qualities, as shown.
struct TEspeciais {
    QString ataques, qualidades;
};
TEspeciais Especiais(const IGradeIniciativa &grade, int linha);

// The picture address of the combatant: column 43, its character's picture, the
// campaign's pictures of its creature, the creature's own. What it finds goes into
// column 43, so the next selection asks nobody.
QString Imagem(IGradeIniciativa &grade, int linha);

// A row's armour class, touch and flat-footed with its owner's active effects: their
// armour class benefits and the Dexterity bonus a condition takes off. The page, the
// target list and an attack against the row all weigh it.
struct TCAEfeitos {
    int total = 0, toque = 0, surpresa = 0;
    QString texto; // "12 T:9 S:12", as a row writes it
};
TCAEfeitos CAComEfeitos(const IGradeIniciativa &grade, int linha);

// The whole page; with imagens set it holds the picture and the appearance.
TPaginaBloco Pagina(IGradeIniciativa &grade, int linha, bool imagens);

// Writes the combatant's target-list row (CA, RM, VON, REF, FRT, RD) when it differs from
// the current values; a row whose column 25 is 0 or past the loaded list is left alone.
// False when the server refused the write (the reason is in the error buffer).
bool AtualizaAlvo(const IGradeIniciativa &grade, int linha);

// The target-list row of a combatant whose effects just changed (switched on, off or run
// out), whichever row is selected: its values are read afresh for it, then the selected
// combatant's are read again, so the selection keeps its own. False as AtualizaAlvo.
bool AtualizaAlvoDaLinha(IGradeIniciativa &grade, int linha);

// One selection: the current-character values reset, then for a row (1..n) filled, the
// page built, the target-list row refreshed and, under the campaign's item-breakage
// rule, the armour values computed. No page for row 0.
std::optional<TPaginaBloco> Seleciona(IGradeIniciativa &grade, int linha, bool imagens);

}

#pragma once
// The shape abilities' rules as plain functions over a snapshot of the character: the
// ability list, the creature search condition of each ability, the scores a shape
// proposes, the hit dice it allows, the feat and skill slots, the prepared spell it
// spends and the hit points on entering and leaving it.
//
//   Formas::TPersonagemForma p;                  // level, classes, size, type, lists
//   const QString c = Formas::Condicao(QStringLiteral("Forma Selvagem"), busca, p);
//   const QString sql = Formas::CondicaoCriaturas(c, fontes);

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace Formas {

// Size words by size index 0..9, as the size catalogue writes them (tamanho.ATUAL).
const QStringList &Tamanhos();
// Names compared as players read them: without accents, case or outer blanks.
QString SemAcentos(const QString &texto);
bool MesmoNome(const QString &a, const QString &b);

// One ability row (dados.forma NOME, ID_TAL) and the rule that lists it.
struct TLinhaForma {
    QString nome;
    QString idTal;
};
QStringList FiltraHabilidades(const QList<TLinhaForma> &linhas, const QString &idRaca, const QString &perAllTal);

struct TClasseNivel {
    qint64 id = 0;
    int nivel = 0;
};

// What the conditions read of the character.
struct TPersonagemForma {
    int nivel = 1;         // level earned less the level adjustment
    QList<TClasseNivel> classes;
    int tamanho = 4;       // size index 0..9
    QString tipo;          // creature type name (dados.tipo NOME)
    QString perAllTal;     // feat and feature ids, comma list
    QString perAllItm;     // carried item ids, comma list
};

int NivelClasse(const TPersonagemForma &p, qint64 idClasse);
// Wild shape: the druid levels of the listed classes, widened by items 3476 and 3477.
int NivelFormaSelvagem(const TPersonagemForma &p);
// The quoted size and type lists of wild shape and improved wild shape.
QString TamanhosFormaSelvagem(const TPersonagemForma &p);
QString TiposFormaSelvagem(const TPersonagemForma &p);
QString TamanhosAprimorada(int nivel);
QString TiposAprimorada(int nivel);
// The character's size and the next larger one, quoted ("'Médio','Grande'").
QString TamanhoEProximo(int tamanho);

// The ability's search condition with its placeholders filled (first occurrence of
// each), the character's own type added for the polymorph family.
QString Condicao(const QString &habilidade, const QString &busca, const TPersonagemForma &p);
// Lycanthropy lists templates: by the first template's name up to its "(", else every
// lycanthrope template.
QString CondicaoLicantropo(const std::optional<QString> &nomeModelo);
// The creature search with the campaign's sources (whole numbers only), in name order.
QString CondicaoCriaturas(const QString &condicao, const QString &fontes);

// Scores, in the order Strength, Dexterity, Constitution, Intelligence, Wisdom, Charisma.
using Atributos = std::array<int, 6>;
// A creature's column and flag per score: empty column the character's own, "S" adds,
// "N" zero (Intelligence 10), any other flag the creature's.
Atributos MesclaAtributos(const std::array<QString, 6> &colunas, const std::array<QString, 6> &flags,
                          const Atributos &proprios);
// A lycanthrope template entry: the creature to read and whether it is the human or
// hybrid form (the character's own physical scores).
struct TLicantropo {
    QString criatura;
    bool humano = false;
};
TLicantropo PalavraLicantropo(const QString &entrada, const QString &raca);
Atributos AtributosLicantropo(const TLicantropo &l, const std::array<QString, 6> &colunas, const Atributos &proprios);

// Hit dice the stat block is built with, by ability.
int DadosVida(const QString &habilidade, int nivel);

// Feat slots (50) and skill slots (60, by skill id).
inline constexpr int SlotsTalento = 50;
inline constexpr int SlotsPericia = 60;
struct TSlotTalento {
    QString id, nome, detalhe;
    bool operator==(const TSlotTalento &) const = default;
};
using Talentos = std::array<TSlotTalento, SlotsTalento>;
// Slot i holds entry i when its id is a number; entries past the last slot are left out
// and named in `ignorados`.
Talentos SlotsTalentos(const QList<TSlotTalento> &lista, QStringList *ignorados = nullptr);

struct TSlotPericia {
    QString id, nome, graduacao1, graduacao2, atributo, semGrad;
    int bonus = 0;
    bool operator==(const TSlotPericia &) const = default;
};
using Pericias = std::array<TSlotPericia, SlotsPericia>;
struct TPericiaRegra {
    int id = 0;
    QString nome, atributo, semGrad;
};
struct TPericiaCriatura {
    int id = 0;
    QString modificador;
    int bonus = 0;
};
struct TPericiaPersonagem {
    QString id, nome, graduacao1, graduacao2;
    int bonus = 0;
};
// The rules' skills (the first 54), the creature's changes, then the character's ranks;
// ids outside the slots are left out and named in `ignorados`.
Pericias SlotsPericias(const QList<TPericiaRegra> &regras, const QList<TPericiaCriatura> &criatura,
                       const QList<TPericiaPersonagem> &personagem, QStringList *ignorados = nullptr);

// The prepared list with one copy of spell `idMagia` spent: the count lowered, or the
// entry removed at 1. None when the spell is not prepared; `classe` gets the entry's class.
std::optional<QString> GastaPreparada(const QString &lista, const QString &idMagia, qint64 *classe = nullptr);
bool Preparada(const QString &lista, const QString &idMagia);
// One more cast of circle `circulo` on a "Conj_" counter text.
QString SomaConjurada(const QString &contadores, int circulo);

// Abilities that heal on entry: the wild-shape feature and a few spells.
bool CuraAoEntrar(const QString &idTal, const QString &idMag);

struct TPV {
    int max = 0, atu = 0, tmp = 0, dn = 0;
};
// Entering: the character level healed (at most the maximum), the gain, and the shape's
// hit-point text at the form's Constitution ("current/maximum", both the shape's).
struct TEntrada {
    TPV pv;
    int ganho = 0;
    QString texto;
};
TEntrada Entra(const TPV &pv, int nivel, int modConPersonagem, int modConForma);
// The shape's hit points back in the character's terms (a text that is no number reads 0).
int Converte(const QString &textoPV, int nivel, int modConForma, int modConPersonagem, int tmp);
// Leaving: the converted points plus the level healed, at most the maximum; temporary 0.
TPV Sai(const TPV &pv, const QString &textoPV, int nivel, int modConForma, int modConPersonagem);

}

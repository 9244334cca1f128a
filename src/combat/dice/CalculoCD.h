#pragma once
// The skill DC calculator: the options the rules database gives for a skill (dados.per_cd)
// sorted into the four kinds the calculator shows, and the DC of the options chosen.
//
// A column counts as empty when it is null or -99. Kinds:
//   fixed base           CD set,   PROG empty   by CD
//   progressive base     CD set,   PROG set     by CD    (DC + 1 per PROG of a quantity)
//   progressive modifier CD empty, PROG set     by SOMA  (only the first; 1 per PROG)
//   fixed modifier       CD empty, PROG empty   by SOMA  (adds SOMA)

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace CalculoCD {

struct TOpcaoCD {
    QString acao;
    int valor = 0;           // CD of a base, SOMA of a modifier (0 when not a number)
    int prog = 0;            // step of a progressive option
    QList<int> quantidades;  // what its quantity list offers
    // The caption: the value, " - " and the situation.
    QString Texto() const { return QString::number(valor) + QStringLiteral(" - ") + acao; }
};

struct TListaCD {
    int idPericia = 0;
    QList<TOpcaoCD> basesFixas;
    QList<TOpcaoCD> basesProgressivas;
    std::optional<TOpcaoCD> modificadorProgressivo;
    QList<TOpcaoCD> modificadoresFixos;
    bool vazia() const
    {
        return basesFixas.isEmpty() && basesProgressivas.isEmpty() && !modificadorProgressivo
               && modificadoresFixos.isEmpty();
    }
};

// What the calculator reads: the skill's id by name, and rows of dados.per_cd as record text.
class IFonteCD {
public:
    virtual ~IFonteCD() = default;
    virtual int IdPericia(const QString &nome) = 0;
    virtual QString Linhas(const QString &campos, const QString &condicao) = 0;
};

// The running program's source: Uteis::LookupID on dados.pericias and Uteis::SelectRows.
class TFonteCDRegras : public IFonteCD {
public:
    int IdPericia(const QString &nome) override;
    QString Linhas(const QString &campos, const QString &condicao) override;
};

// The skill's name in a roll kind "Teste de <skill>"; empty for any other kind.
QString NomePericia(const QString &tipo);
// 0, prog, 2·prog, ... up to max; nothing when either is 0 or less.
QList<int> Quantidades(int prog, int max);
// The options of the skill test `tipo`; an unknown skill or another kind gives none.
TListaCD ListaCDs(const QString &tipo, IFonteCD &f);

// The user's choices. At most one base: a fixed one or a progressive one (with the
// quantity chosen in its list, 0 without a choice).
struct TEscolhaCD {
    int baseFixa = -1;
    int baseProgressiva = -1;
    int quantidadeBase = 0;
    bool modificadorProgressivo = false;
    int quantidadeModificador = 0;
    QList<int> modificadoresFixos;  // positions in TListaCD::modificadoresFixos
};

// The DC of the choices, recomputed from 0. The progressive modifier's SOMA is not added:
// only its quantity over its step.
int CalculaCD(const TListaCD &l, const TEscolhaCD &e);
// The DC last computed in this run: what closing the calculator writes when nothing was
// chosen in it (0 before any use).
int &CDDaExecucao();
// The heading: "CD " + dc + " " + the roll kind.
QString Topo(int cd, const QString &tipo);

// An option's height: `padrao` unless its text is wider than the control less 30, then
// 15 for every (control less 30) of text width, rounded up.
int AlturaOpcao(int larguraTexto, int larguraControle, int padrao);

}

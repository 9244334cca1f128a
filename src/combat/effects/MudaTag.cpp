/*
 * Expands one kind of owner tag in an action text into a roll or a plain number. MudaTag builds an
 * ordered table of tags, each with a function that works out its value, and Expande replaces the
 * first entry the text holds. The numbers come through IValoresDono. TValoresPrograma implements
 * it over the program's shared state: the session's context picks character or creature, and a
 * creature's saves and records come from its row in the tracker grid. Values are read at call
 * time, so the session and selected action must already be set.
 */
#include "MudaTag.h"

#include "Beneficios.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "Listas.h"
#include "Numeros.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "SqlComando.h"
#include "TabelasRegras.h"
#include "Tags.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

enum Atrib { For = 0, Des = 1, Con = 2, Int = 3, Sab = 4, Car = 5 };

// Blank or non-integer text counts as 0, so a bonus missing from a record or an empty grid cell
// simply adds nothing to a roll.
int Inteiro(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString Rolagem(int n) { return QStringLiteral("1d20+") + QString::number(n); }

struct TEntrada {
    QStringList tags;
    // The replacement of one tag of the row (the ability-change rows differ per tag).
    std::function<QString(const QString &tag)> valor;
};

// Table order decides, not position in the text: in "<REF> <AGA>" the "<AGA>" goes first, because
// its entry stands before the saves. The value function runs once, with the tag as the table
// spells it. Text with no known tag comes back unchanged.
QString Expande(const QString &texto, const QList<TEntrada> &tabela)
{
    for (const TEntrada &e : tabela)
        for (const QString &tag : e.tags)
            if (texto.contains(tag, Qt::CaseInsensitive)) {
                QString r = texto;
                return r.replace(tag, e.valor(tag), Qt::CaseInsensitive);
            }
    return texto;
}

}

namespace Acoes {

QString MudaTag(const QString &texto, const IValoresDono &v)
{
    // Every tag of the table starts with "<", so plain text leaves here before any owner value is
    // read.
    if (!texto.contains(QLatin1Char('<')))
        return texto;
    const auto mod = [&v](int a) { return Uteis::AbilityModifier(v.Atributo(a)); };
    // Benefit total for one rules action. The numbers passed below are action ids, so a benefit to
    // 218 raises both "<TSC>" and "<DIS>".
    const auto acao = [&v](int id) { return v.SomaBeneficios(QStringLiteral("<AÇA>"), QString::number(id)); };
    const auto tam = [&v](const char *campo) {
        return Inteiro(Uteis::GetTag(v.RegistroTamanho(), QString::fromLatin1(campo)));
    };
    // The race record and base attack are read on every call that gets this far, whichever tag the
    // text holds; only the table's values wait.
    const QString raca = v.RegistroRaca();
    const QString bipede = Uteis::GetTag(raca, QStringLiteral("BIPEDE")).trimmed();
    // The whole || chain is the condition: any one of the three grants the 4, and they do not add
    // up. It enters "<IMB>", "<DER>" and "<ENC>".
    const int estavel = Uteis::GetTag(raca, QStringLiteral("RACIAL")).contains(QStringLiteral("Anão")) ||
                                bipede == QLatin1String("Q") || bipede == QLatin1String("R")
                            ? 4
                            : 0;
    // Fractions are dropped towards zero: 7.75 counts as 7.
    const int bba = int(std::trunc(v.BaseAtaque()));
    const auto so = [](const char *tag) { return QStringList{QString::fromLatin1(tag)}; };
    // Turns the table's tag into the statistic's own: characters 3 to 5 of "<DTCAR>" are "CAR", so
    // "<CAR>" is looked up. An empty answer just removes the tag from the text.
    const TEntrada cumulativo{{"<DTCAR>", "<DTCON>", "<DTDES>", "<DTFOR>", "<DTINT>", "<DTSAB>"},
                              [&v](const QString &tag) {
                                  return v.Cumulativo(QLatin1Char('<') + tag.mid(3, 3).toUpper() + QLatin1Char('>'));
                              }};
    // Only the tag the text holds is worked out: each value may read the database.
    const auto preguicoso = [](std::function<QString()> f) { return [f](const QString &) { return f(); }; };

    QList<TEntrada> t;
    t << TEntrada{so("<EOF>"), preguicoso([&] { return Rolagem(mod(Car) + acao(22)); })};
    // For a creature these rows are not in the table, so "<LID>" and the others stay in its text
    // as they are.
    if (v.Personagem()) {
        t << TEntrada{so("<LID>"),
                      preguicoso([&] { return QString::number(std::max(1, v.Nivel()) + mod(Car) + v.Persona("LID")); })}
          << TEntrada{so("<MAC>"), preguicoso([&] { return QString::number(v.Persona("MAC")); })}
          << TEntrada{so("<DEP>"), preguicoso([&] { return QString::number(v.Persona("DEP")); })}
          << TEntrada{so("<PFE>"), preguicoso([&] { return QString::number(v.Persona("PFE")); })}
          << TEntrada{so("<PDA>"), preguicoso([&] { return QString::number(v.Persona("PDA")); })};
    }
    // "<AGA>" with base attack 3, Strength modifier 2, size bonus 0 and benefits 2 gives "1d20+7".
    // "<DER>" counts 4 per size step away from Medium: step 5 adds 4, step 3 takes 4 off.
    t << TEntrada{so("<AGA>"), preguicoso([&] { return Rolagem(bba + mod(For) + tam("AGARRAR") + acao(14)); })}
      << TEntrada{so("<IMB>"), preguicoso([&] { return Rolagem(tam("ATROPELAR") + acao(48) + estavel); })}
      << TEntrada{so("<SEP>"), preguicoso([&] { return Rolagem(tam("ATROPELAR") + acao(69)); })}
      << TEntrada{so("<ATP>"), preguicoso([&] { return Rolagem(tam("ATROPELAR") + acao(89)); })}
      << TEntrada{so("<DER>"),
                  preguicoso([&] { return Rolagem(mod(For) + 4 * (v.Tamanho() - 4) + acao(91) + estavel); })}
      << TEntrada{so("<DSA>"), preguicoso([&] { return Rolagem(tam("ATROPELAR") + acao(94)); })}
      << TEntrada{so("<ENC>"), preguicoso([&] { return Rolagem(tam("ATROPELAR") + mod(For) + acao(95) + estavel); })}
      << TEntrada{so("<TSC>"), preguicoso([&] { return Rolagem(mod(Car) + acao(218)); })}
      << TEntrada{so("<DIS>"), preguicoso([&] { return Rolagem(v.NivelConjurador() + acao(218) + acao(227)); })};
    const char *const salvas[] = {"<FORT>", "<REF>", "<VON>"};
    const int atributoSalva[] = {Con, Des, Sab};
    // These functions run only in Expande, after the loop has ended, so they must copy i, tag and
    // the ability index; a reference to them would dangle. The [&] functions above may refer to
    // locals because the table does not outlive this call.
    for (int i = 0; i < 3; ++i) {
        const QString tag = QString::fromLatin1(salvas[i]);
        if (v.Personagem())
            t << TEntrada{{tag}, preguicoso([&v, mod, i, tag, a = atributoSalva[i]] {
                              // A character's save is built here: base 4.5 cut to 4, ability
                              // modifier 2 and benefits 1 give "1d20+7". A creature's figure is
                              // already a total, so the other branch adds nothing.
                              return Rolagem(int(std::trunc(v.Resistencia(i))) + mod(a) +
                                             v.SomaBeneficios(tag, QStringLiteral("1")));
                          })};
        else
            t << TEntrada{{tag}, preguicoso([&v, i] { return Rolagem(int(std::trunc(v.Resistencia(i)))); })};
    }
    t << cumulativo;
    return Expande(texto, t);
}

QString MudaTag(const QString &texto)
{
    const TValoresPrograma dono;
    return MudaTag(texto, dono);
}

}

namespace {

// The switch between character and creature for the whole of TValoresPrograma.
bool ContextoFicha()
{
    const QString &o = Sessao().OrgPDJ;
    return o == QLatin1String("Ficha") || o == QLatin1String("Forma");
}

// The tracker's row of the combatant the actions form serves, or -1.
int LinhaRastreador(IGradeIniciativa *&g)
{
    // Set before the checks, so g may be null when -1 comes back; callers touch it only for a row
    // of 1 or more.
    g = EstadoBeneficios().grade;
    if (!g || !Uteis::ListContains(QStringLiteral("FrmINI"), Sessao().CallingFormName, true, true, true))
        return -1;
    const qint64 dono = ServicoAcoes().idDono;
    // The owner id serves as a row number only inside the grid: with 6 rows, id 3 is row 3, while
    // id 9 or 0 falls back to the current row.
    return dono > 0 && dono < g->RowCount() ? int(dono) : g->CurrentRow();
}

}

bool TValoresPrograma::Personagem() const { return ContextoFicha(); }

int TValoresPrograma::Atributo(int i) const
{
    // An index outside the six abilities must not reach the arrays; 10 is the average score of the
    // d20 rules.
    if (i < 0 || i > 5)
        return 10;
    return Personagem() ? PersonagemRegras().atributos[size_t(i)] : CriaturaRegras().atributos[size_t(i)];
}

double TValoresPrograma::BaseAtaque() const { return Personagem() ? PersonagemRegras().bba : CriaturaRegras().bba; }

double TValoresPrograma::Resistencia(int i) const
{
    if (Personagem()) {
        const TEstadoPersonagem &e = EstadoPersonagem();
        return i == 0 ? e.baseFort : i == 1 ? e.baseRef : e.baseVon;
    }
    IGradeIniciativa *g = nullptr;
    const int linha = LinhaRastreador(g);
    // With no tracker row the save is 0 and the tag becomes "1d20+0".
    if (linha < 1)
        return 0;
    const int coluna = i == 0 ? ColunaGrade::Fort : i == 1 ? ColunaGrade::Ref : ColunaGrade::Von;
    return Inteiro(g->Cell(coluna, linha));
}

int TValoresPrograma::Persona(const QString &chave) const
{
    const TEstadoPersonagem &e = EstadoPersonagem();
    if (chave == QLatin1String("LID"))
        return e.LID;
    if (chave == QLatin1String("MAC"))
        return e.MAC;
    if (chave == QLatin1String("DEP"))
        return e.DEP;
    if (chave == QLatin1String("PFE"))
        return e.PFE;
    if (chave == QLatin1String("PDA"))
        return e.PDA;
    return 0;
}

// Never below 1: level 3 with an adjustment of 4 would otherwise give -1.
int TValoresPrograma::Nivel() const { return std::max(1, PersonagemRegras().nivel - EstadoPersonagem().ajusteNivel); }

int TValoresPrograma::NivelConjurador() const
{
    const TEstadoPersonagem &e = EstadoPersonagem();
    return std::max(e.nivelArcano, e.nivelDivino);
}

int TValoresPrograma::Tamanho() const { return PersonagemRegras().tamanho; }

QString TValoresPrograma::RegistroTamanho() const
{
    // A combatant of the tracker goes by its own record's size.
    if (!Personagem()) {
        IGradeIniciativa *g = nullptr;
        const int linha = LinhaRastreador(g);
        const QString tamanho =
            linha < 1 ? QString() : Uteis::GetTag(g->Cell(ColunaGrade::QrMonstro, linha), QStringLiteral("TAMANHO"));
        // With no tracker row, or a blank TAMANHO in it, the size record of the character state is
        // used instead.
        if (!tamanho.trimmed().isEmpty())
            return Uteis::SizeRecord(tamanho);
    }
    return EstadoPersonagem().registroTamanho;
}

QString TValoresPrograma::RegistroRaca() const
{
    if (Personagem()) {
        const TPersonagemRegras &p = PersonagemRegras();
        // An alternate body with an id of 1 or more replaces the race, so its traits decide the
        // stability bonus.
        return p.idCorpoAlt >= 1 ? p.registroCorpoAlt : p.registroRaca;
    }
    IGradeIniciativa *g = nullptr;
    const int linha = LinhaRastreador(g);
    return linha < 1 ? QString() : g->Cell(ColunaGrade::QrMonstro, linha);
}

// Both the benefit totals and the accumulated change look up this key, so they speak of the same
// owner; character "12" is "PDJ_12".
QString TValoresPrograma::Dono() const
{
    return Personagem() ? QStringLiteral("PDJ_") + Sessao().vID_PER : ServicoAcoes().selecionada.chaveDono;
}

QString TValoresPrograma::Modo() const
{
    const QString &m = ServicoAcoes().selecionada.modoDono;
    // A mode stored with the selected action wins; only without one does the context decide.
    return m.isEmpty() ? (Personagem() ? QStringLiteral("P") : QStringLiteral("M")) : m;
}

int TValoresPrograma::SomaBeneficios(const QString &tipo, const QString &idTp) const
{
    // The saves of a player character are always his own rows.
    const bool salva = tipo != QStringLiteral("<AÇA>");
    return Uteis::SumBenefits(tipo, idTp, Dono(), salva && Personagem() ? QStringLiteral("P") : Modo());
}

QString TValoresPrograma::Cumulativo(const QString &tipo) const
{
    try {
        // The owner key is bound, never written into the statement.
        Sql::Comando q = Regras::Banco().Prepara(
            QStringLiteral("SELECT CUM FROM beneficios WHERE TIPO = ? AND ID_PM = ? ORDER BY ID LIMIT 1"));
        q.bind(1, tipo).bind(2, Dono());
        // No row, a null CUM and a failed statement all give the same empty text, so a database
        // error is recorded but does not stop the expansion. The lowest ID wins when several rows
        // match.
        return q.step() && !q.nulo(0) ? q.texto(0) : QString();
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("Select: "), e);
        return {};
    }
}

/*
 * Rebuilds the language table and the list of choosable names from the race, the classes and the
 * slots the character has earned. MontaIdiomas first adds the fixed languages and choosable names,
 * then lets one Vagas object append the slots for Intelligence, skill ranks and feat 1284, in that
 * order. The class list collected on the way is used again for the feat.
 */
#include "Idiomas.h"

#include "EstadoPersonagem.h"
#include "Ficha.h"
#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "Listas.h"
#include "Numeros.h"
#include "RecordText.h"
#include "Stores.h"
#include "Texto.h"
#include "Trace.h"

#include <algorithm>
#include <optional>

namespace Idiomas {

namespace {

// Keeps unreadable text apart from a real 0, so each caller picks its own fallback.
std::optional<qint64> Inteiro(const QString &texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// liga binds the parameters before the first step. A database error is logged rather than passed
// on, and the rows read up to then are returned; NULL cells become empty text.
template <typename Liga>
QVector<QStringList> Consulta(const QString &sql, Liga liga)
{
    QVector<QStringList> r;
    try {
        Sql::Comando q = Regras::Banco().Prepara(sql);
        liga(q);
        while (q.step()) {
            QStringList l;
            for (int i = 0; i < q.colunas(); ++i)
                l << (q.nulo(i) ? QString() : RecordText::SqliteValue(q.handle(), i));
            r << l;
        }
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("Idiomas: "), e);
    }
    return r;
}

void Escolhivel(const QString &nome)
{
    QString &lista = EstadoPersonagem().idiomasEscolha;
    lista = Uteis::ListInsertSorted(nome, lista);
}

// Slot rows: the stored choice of the slot's key, or an open row.
class Vagas {
public:
    // The counter runs on across calls: with an Intelligence modifier of 2 and 1 rank, the first
    // call reads IDM_01 and IDM_02 and the second IDM_03. Changing the order of the calls would
    // attach stored choices to another origin.
    void adiciona(int quantos, const QString &origem)
    {
        for (int k = 0; k < quantos; ++k) {
            const std::optional<TIdiomaFicha> v = m_ficha.Idioma(++m_numero);
            const bool escolhido = v && v->escolhido;
            EstadoPersonagem().idiomas.append({escolhido ? v->id : QString(),
                                               escolhido ? v->nome : QStringLiteral("* Escolher *"), origem});
        }
    }

private:
    TFicha m_ficha;
    int m_numero = 0;
};

}

int ModificadorInteligencia()
{
    const TEstadoPersonagem &e = EstadoPersonagem();
    // A missing, unreadable or zero template id means no template. Index 3 is Intelligence in both
    // arrays.
    if (Inteiro(e.idModelo).value_or(0) > 0)
        return e.modificadoresImpressos[3];
    return Uteis::AbilityModifier(PersonagemRegras().atributos[3]);
}

void MontaIdiomas()
{
    Uteis::Trace(QStringLiteral("TFrmCamPer.MontaIdiomas"));
    TEstadoPersonagem &e = EstadoPersonagem();
    e.idiomasEscolha.clear();
    // Row 0 is the heading. The common tongue is added here for everyone, which is why the queries
    // below leave out id 11.
    e.idiomas = {{QStringLiteral("ID"), QStringLiteral("Idioma"), QStringLiteral("Origem")},
                 {QStringLiteral("11"), QStringLiteral("Comum"), QString::fromUtf8("Básico")}};

    const bool todos = Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("L"), QStringLiteral("Config"),
                                       QStringLiteral("AllIdm"))
                       == QLatin1String("True");
    // Race 1, or the AllIdm setting, makes the whole language table choosable instead of using the
    // race's own rows.
    if (e.idRaca.trimmed() != QLatin1String("1") && !todos) {
        if (const auto raca = Inteiro(e.idRaca)) {
            const auto linhas = Consulta(QStringLiteral("SELECT ID_IDM, TIPO FROM raca_idm WHERE ID_IDM <> 11 AND "
                                                        "ID_IDM <> 51 AND ID_RAC = ? ORDER BY ID_IDM, ID"),
                                         [&](Sql::Comando &q) { q.bind(1, *raca); });
            for (const QStringList &l : linhas) {
                const QString nome = Regras::Nome(QStringLiteral("idiomas"), QStringLiteral("IDIOMA"), l[0]);
                // Type 1 is granted outright, type 2 only becomes choosable, and other types are
                // passed over.
                if (l[1] == QLatin1String("1"))
                    e.idiomas.append({l[0], nome, QString::fromUtf8("Automático")});
                else if (l[1] == QLatin1String("2"))
                    Escolhivel(nome);
            }
        }
    } else {
        const auto linhas =
            Consulta(QStringLiteral("SELECT IDIOMA FROM idiomas WHERE ID <> 11 AND ID <> 51 ORDER BY IDIOMA"),
                     [](Sql::Comando &) {});
        for (const QStringList &l : linhas)
            Escolhivel(l[0]);
    }

    // The classes of the character's levels, each met once.
    QString classes;
    for (int j = 1; j < e.niveis.size(); ++j) {
        const QString id = e.niveis[j].value(ColNivel::IdClasse).trimmed();
        // Skips rows without a class id and further levels of a class already handled, so its
        // languages are not added twice.
        if (Uteis::DigitsOnly(id).isEmpty() || Uteis::ListContains(id, classes, true, false, true))
            continue;
        classes = Uteis::ListInsertSorted(id, classes);
        if (id == QLatin1String("3")) {
            for (const char *n : {"Abissal", "Celestial", "Infernal"})
                Escolhivel(QString::fromUtf8(n));
        } else if (id == QLatin1String("31")) {
            for (const char *n : {"Dracônico", "Gigante"})
                Escolhivel(QString::fromUtf8(n));
        } else if (id == QLatin1String("4")) {
            // Id 51 is granted here directly; both queries above exclude it, so it does not turn
            // up as a choice.
            e.idiomas.append({QStringLiteral("51"), QString::fromUtf8("Druídico"), QStringLiteral("Secreto")});
            Escolhivel(QStringLiteral("Silvestre"));
        } else if (id == QLatin1String("8")) {
            Escolhivel(QString::fromUtf8("Dracônico"));
        }
    }

    Vagas vagas;
    // A negative modifier gives no slots and takes none away from the other origins.
    vagas.adiciona(std::max(0, ModificadorInteligencia()), QString::fromUtf8("Bônus de Int"));

    int graduacoes = 0;
    for (const QStringList &p : e.pericias)
        if (p.value(ColPericia::Id).trimmed() == QLatin1String("30")) {
            // Only the first row with id 30 counts; no such row, or unreadable ranks, gives 0
            // slots.
            graduacoes = int(Inteiro(p.value(ColPericia::Graduacoes)).value_or(0));
            break;
        }
    vagas.adiciona(graduacoes, QStringLiteral("Per. Falar Idm."));

    // Feat 1284: each class adds the largest grant seen so far, over it and the classes before.
    if (Uteis::ListContains(QStringLiteral("1284"), e.PerAllTal, true, false, true)) {
        // maior is not reset between classes: largest grants of 2, 1 and 3, in list order, add 2 +
        // 2 + 3 = 7 slots. A class without a grant repeats the largest so far.
        qint64 maior = 0;
        qint64 total = 0;
        for (const QString &id : classes.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (const auto cla = Inteiro(id)) {
                const auto linhas =
                    Consulta(QStringLiteral("SELECT TAL_BONUS FROM classe_niv_tal WHERE ID_TAL = 1284 AND ID_CLA = ?"),
                             [&](Sql::Comando &q) { q.bind(1, *cla); });
                for (const QStringList &l : linhas)
                    maior = std::max(maior, Inteiro(l[0]).value_or(0));
            }
            total += maior;
        }
        // Capped at 1000 before narrowing to int, which also bounds the number of rows added.
        vagas.adiciona(int(std::min<qint64>(total, 1000)), QStringLiteral("Tal. Idm. Add."));
    }
    Uteis::Trace(QStringLiteral("TFrmCamPer.MontaIdiomas_End"));
}

}

/*
 * Keeps the list of targets: rows of text cells in the column order of CamposAlvo, held with a
 * group flag in one static object. ListaAlvos builds it from the initiative grid and hands a flat
 * copy to the grava hook; ReadTargets builds it from the campaign's records or, outside a
 * campaign, from the session's own character. Both replace the whole list, so TargetField, which
 * looks a value up by target name, answers from whichever ran last.
 */
#include "Alvos.h"

#include "Beneficio.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <QJsonArray>

#include <exception>

namespace {

struct TAlvosPrograma {
    QVector<QStringList> linhas;
    // True when at least one row has a non-empty GRP.
    bool grupo = false;
};

TAlvosPrograma &Alvos()
{
    static TAlvosPrograma a;
    // The static's initialiser runs once, on first use, so the cleaner is registered a single
    // time. It assigns a blank value to the same object, so references handed out by vAlvos and
    // vGrupoAlvos stay valid, though their contents are gone.
    static const bool registrado = [] {
        Uteis::RegistraLimpaCamp([] { Alvos() = TAlvosPrograma{}; });
        return true;
    }();
    (void)registrado;
    return a;
}

QStringList LinhaVazia()
{
    QStringList l;
    for (int i = 0; i < ColAlvo::Colunas; ++i)
        l << QString();
    return l;
}

// The name the players see: the real one (with the status made neutral and the note
// cut off) when enemies are listed by name or for the players' own side, else the
// unknown-target name, marked when the combatant is down.
QString NomeListado(const IGradeIniciativa &g, int r, bool porNomes)
{
    // "Morto - Orc (arqueiro)" becomes "Incapaz - Orc" when the real name may be shown. Otherwise,
    // with "Vulto" as the unknown name, the same combatant becomes "Incapaz - Vulto".
    const QString nome = g.Cell(ColunaGrade::Nome, r);
    if (porNomes || g.Cell(ColunaGrade::Aliados, r) == QLatin1String("Aliado")) {
        QString n = nome;
        for (const char *estado : {"Morto - ", "Morrendo - ", "Estável - "}) {
            const QString e = QString::fromUtf8(estado);
            const qsizetype i = n.indexOf(e);
            if (i >= 0)
                n.replace(i, e.size(), QStringLiteral("Incapaz - "));
        }
        const qsizetype p = n.indexOf(QLatin1String(" ("));
        return p >= 0 ? n.left(p) : n;
    }
    const QString desconhecido = g.Cell(ColunaGrade::Desconhecido, r);
    return nome.contains(QLatin1String(" - ")) ? QStringLiteral("Incapaz - ") + desconhecido : desconhecido;
}

QString Inicial(const QString &palavra)
{
    return palavra.isEmpty() ? QString() : Uteis::StripAccents(palavra.left(1)).toUpper();
}

}

QVector<QStringList> &vAlvos()
{
    return Alvos().linhas;
}

bool &vGrupoAlvos()
{
    return Alvos().grupo;
}

TLigacoesAlvos &LigacoesAlvos()
{
    static TLigacoesAlvos l;
    return l;
}

namespace Uteis {

const QStringList &CamposAlvo()
{
    // The position of a name here is also its column in a target row, so this order must match the
    // ColAlvo indexes: TargetField finds the column by it and ReadTargets fills the columns in it.
    static const QStringList c = {"NOME", "TIPO", "ID_PER", "POS", "ID_MON", "ALI", "TEND",
                                  "CA",   "RM",   "VON",    "REF", "FRT",    "RD",  "GRP"};
    return c;
}

// "Caótico/Mau" is split into "caotico" and "mau", found at 2 and 2, and gives "CM"; "Neutro/Bom"
// gives "NB". Anything without exactly two known parts gives an empty code.
QString CodigoTendencia(const QString &tendencia)
{
    static const QStringList lei = {"leal", "neutro", "caotico"};
    static const QStringList moral = {"bom", "neutro", "mau"};
    static const char *const codLei = "LNC";
    static const char *const codMoral = "BNM";
    const QStringList partes = StripAccents(tendencia).toLower().split('/');
    if (partes.size() != 2)
        return QString();
    const qsizetype l = lei.indexOf(partes[0]), m = moral.indexOf(partes[1]);
    if (l < 0 || m < 0)
        return QString();
    return QString(QChar(codLei[l])) + QChar(codMoral[m]);
}

// Keeps what follows the last underscore: "PDJ_45" gives "45" and a key without one is returned
// whole. For an invocation the suffix has to go first, or the loop would return it instead:
// "Inv_12_3" is cut to "Inv_12" and then to "12".
QString ChaveAlvo(const QString &chaveGrade)
{
    QString chave = chaveGrade;
    // An invocation's key ends with its owner's suffix.
    if (chave.contains(QLatin1String("Inv_")))
        chave = chave.left(chave.lastIndexOf('_'));
    while (chave.contains('_'))
        chave = chave.mid(chave.indexOf('_') + 1);
    return chave;
}

void ListaAlvos(bool aviso)
{
    // The player-side forms call this too: without the grid there is nothing to list,
    // and the list the master built must stay.
    const IGradeIniciativa *g = EstadoBeneficios().grade;
    if (!g)
        return;
    const QString chamador = ProcAtual();
    const bool porNomes = g->ListarPorNomes();

    // Grid row r fills list row r - 1. An unlisted combatant leaves its row blank instead of
    // shifting the later ones, whereas the flat copy skips it altogether. The qMax keeps an empty
    // grid from asking for a negative size.
    QVector<QStringList> linhas(qMax(0, g->RowCount() - 1), LinhaVazia());
    bool grupo = false;
    QStringList naoListados;
    QJsonArray servidor;
    for (int r = 1; r < g->RowCount(); ++r) {
        auto cel = [&](int c) { return g->Cell(c, r); };
        if (cel(ColunaGrade::Listar) == QLatin1String("N")) {
            naoListados << cel(ColunaGrade::Nome);
            continue;
        }
        const QString nome = NomeListado(*g, r, porNomes);
        const QString chave = ChaveAlvo(cel(ColunaGrade::ID));
        const QString tp = cel(ColunaGrade::TP);
        const bool personagem = tp == QLatin1String("PDJ") || tp == QLatin1String("ALI");
        const QString aliado = cel(ColunaGrade::Aliados);
        const QString tend = CodigoTendencia(cel(ColunaGrade::Tendencia));

        QStringList &l = linhas[r - 1];
        // Differs from the name in the flat copy: here the cell is taken as it stands, with status
        // and note, and allies get no exception from the unknown name.
        l[ColAlvo::NOME] = porNomes ? cel(ColunaGrade::Nome) : cel(ColunaGrade::Desconhecido);
        l[ColAlvo::TIPO] = tp;
        l[ColAlvo::ID_PER] = chave;
        l[ColAlvo::POS] = cel(ColunaGrade::IniRow);
        l[ColAlvo::ID_MON] = cel(ColunaGrade::IdMon);
        l[ColAlvo::ALI] = aliado.left(1);
        l[ColAlvo::TEND] = tend;
        l[ColAlvo::CA] = cel(ColunaGrade::CA);
        l[ColAlvo::RM] = cel(ColunaGrade::RM);
        l[ColAlvo::VON] = cel(ColunaGrade::Von);
        l[ColAlvo::REF] = cel(ColunaGrade::Ref);
        l[ColAlvo::FRT] = cel(ColunaGrade::Fort);
        l[ColAlvo::RD] = cel(ColunaGrade::RD);
        l[ColAlvo::GRP] = cel(ColunaGrade::Bando);
        if (!l[ColAlvo::GRP].isEmpty())
            grupo = true;

        // Each value travels whole: a name or a damage reduction may hold commas.
        for (const QString &v : {personagem ? chave : QStringLiteral("0"), tp, nome, cel(ColunaGrade::IniRow),
                                 cel(ColunaGrade::IdMon),
                                 aliado == QLatin1String("Aliado") ? QStringLiteral("A") : QStringLiteral("I"), tend,
                                 cel(ColunaGrade::CA), cel(ColunaGrade::RM), cel(ColunaGrade::Von),
                                 cel(ColunaGrade::Ref), cel(ColunaGrade::Fort), cel(ColunaGrade::RD),
                                 cel(ColunaGrade::Bando)})
            servidor.append(v);
    }
    // The local list is replaced before the copy is sent, so a failed write below still leaves
    // this program with the new targets.
    vAlvos() = linhas;
    vGrupoAlvos() = grupo;

    // Outside a campaign, or with no hook set, the list stays local. An exception from the hook is
    // logged under the caller's name and goes no further, so the notice about unlisted combatants
    // still follows.
    if (IdValido(Sessao().vID_CMP) && LigacoesAlvos().grava) {
        try {
            LigacoesAlvos().grava(Sessao().vID_CMP.trimmed(), servidor);
        } catch (const std::exception &e) {
            AppendError(chamador + QStringLiteral(" - ListaAlvos: ") + QString::fromUtf8(e.what()));
        }
    }

    if (!aviso || naoListados.isEmpty())
        return;
    const QString aspas = QStringLiteral("\"S\"! ");
    const QString texto =
        naoListados.size() == 1
            ? naoListados.first() +
                  QStringLiteral(" está definido como NÃO LISTADO como alvo para Rolagens, Magias e Ações.\r"
                                 "Para voltar a ser listado clique na última coluna do Grid de iniciativas e a "
                                 "defina como ") +
                  aspas
            : naoListados.join(QStringLiteral(", ")) +
                  QStringLiteral(" estão definidos como NÃO LISTADOS como alvos para Rolagens, Magias e Ações.\r"
                                 "Para voltarem a serem listados clique na última coluna de cala linha Grid de "
                                 "iniciativas e as defina como ") +
                  aspas;
    if (LigacoesBeneficio().alerta)
        LigacoesBeneficio().alerta(texto);
    else
        AppendError(texto);
}

void ReadTargets()
{
    // Reset first because the loop below can only turn it on; outside a campaign GRP stays blank
    // and the flag stays false.
    vGrupoAlvos() = false;
    QVector<QStringList> linhas;
    const auto cmp = IdValido(Sessao().vID_CMP);
    if (cmp) {
        // Campaign 12 gives the filter "ID_CMP = 012 order by ID". With no ler hook the record
        // text is empty.
        const QString registros =
            LigacoesAlvos().ler ? LigacoesAlvos().ler(QStringLiteral("ID_CMP = 0%1 order by ID").arg(*cmp)) : QString();
        RecordReader r(registros);
        while (r.next()) {
            QStringList l;
            for (const QString &campo : CamposAlvo())
                l << r.value(campo);
            if (!l[ColAlvo::GRP].isEmpty())
                vGrupoAlvos() = true;
            linhas << l;
        }
    } else {
        const TEstadoPersonagem &e = EstadoPersonagem();
        const TDefesasAlvo d = LigacoesAlvos().defesas ? LigacoesAlvos().defesas() : TDefesasAlvo{};
        // Starts from blanks so that every column exists: POS and GRP are not filled for a lone
        // character.
        QStringList l = LinhaVazia();
        l[ColAlvo::NOME] = e.PerNome;
        l[ColAlvo::TIPO] = QStringLiteral("PDJ");
        l[ColAlvo::ID_PER] = Sessao().vID_PER;
        l[ColAlvo::ID_MON] = e.idMonstroRaca;
        l[ColAlvo::ALI] = QStringLiteral("ALI");
        l[ColAlvo::TEND] = Inicial(e.tendenciaLei) + Inicial(e.tendenciaMoral);
        l[ColAlvo::CA] = d.ca;
        l[ColAlvo::RM] = QString::number(d.rm);
        // The casts drop any fraction of the base saves, so 2.5 would be written as "2".
        l[ColAlvo::VON] = QString::number(int(e.baseVon));
        l[ColAlvo::REF] = QString::number(int(e.baseRef));
        l[ColAlvo::FRT] = QString::number(int(e.baseFort));
        l[ColAlvo::RD] = e.reducaoDano;
        linhas << l;
    }
    vAlvos() = linhas;
}

// Accepts "FORT" as another name for FRT. The target name must equal the stored NOME exactly,
// which is the unknown name when ListaAlvos ran without listing by names. When several targets
// share a name the first row answers, and an unknown field or target gives an empty string.
QString TargetField(const QString &nome, const QString &campo)
{
    // NOME and ID_PER are not fields a caller asks for by name.
    const qsizetype i = CamposAlvo().indexOf(campo == QLatin1String("FORT") ? QStringLiteral("FRT") : campo);
    if (i < 0 || i == ColAlvo::NOME || i == ColAlvo::ID_PER)
        return QString();
    for (const QStringList &l : vAlvos())
        if (!l.isEmpty() && l.first() == nome)
            return l.value(i);
    return QString();
}

}

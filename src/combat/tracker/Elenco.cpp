/*
 * Adds combatants to the initiative grid: player characters from the campaign database, and
 * allies, summons and prepared creatures from the combat document. The three Add methods choose a
 * row, store it in m_linha and fill it through helpers that work on that row, so m_linha must be
 * set before any of them runs. The level text and the creature and template ids go in before
 * GetRMeRD, which reads them back. A finished row gets its board token, and then the grid is
 * sorted if combat is running or the target list is refreshed if not. A warband pauses in between:
 * AddCria returns values for its panel, and SalvaBando or FinalizaBando completes the row.
 */
#include "Elenco.h"

#include "CriaturasPreparadas.h"
#include "ElencoComum.h"

#include "Campanha.h"
#include "Combate.h"
#include "ComandosQuadro.h"
#include "Comando.h"
#include "Consulta.h"
#include "Dice.h"
#include "LeituraRegras.h"
#include "Listas.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace C = ColunaGrade;

// Shared with the other builders' files through ElencoComum.h.
namespace ElencoComum {

QString tag(const QString &texto, const char *nome)
{
    return Uteis::GetTag(texto, QLatin1String(nome));
}

QString ini(const QString &secao, const QString &chave)
{
    return Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("L"), secao, chave);
}

// Rows of a bound statement on the rules database as record text; a failure is logged
// and reads as no row.
QString regras(const QString &sql, std::initializer_list<qint64> valores)
{
    try {
        Sql::Comando q = Regras::Banco().Prepara(sql);
        // Bind positions start at 1, and the values must come in the order of the statement's
        // question marks.
        int i = 1;
        for (qint64 v : valores)
            q.bind(i++, v);
        return Regras::Registros(q);
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("TFrmINI: "), e);
        return QString();
    }
}

// The catalogue row of a creature or template by an id read from a cell or a summary;
// an id that is not a whole number reads as no row and is never put in a statement.
QString registroPorId(const char *tabela, const QString &id)
{
    const auto n = Uteis::IdValido(id);
    if (!n || *n < 1)
        return QString();
    // The table name is joined into the statement as text, since a name cannot be bound; it must
    // therefore be a literal from the code, as it is at the calls here.
    return regras(QStringLiteral("SELECT * FROM ") + QLatin1String(tabela) + QStringLiteral(" WHERE ID = ?"), {*n});
}

// Gives 0 for a blank name, an unknown class or a failed query, and callers test for 1 or more.
// The name is compared as given, so the caller trims it.
int idClasse(const QString &nome)
{
    if (nome.trimmed().isEmpty())
        return 0;
    try {
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ID FROM classe WHERE CLASSE = ?"));
        q.bind(1, nome);
        return q.step() ? int(q.inteiro(0)) : 0;
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("TFrmINI: "), e);
        return 0;
    }
}

int inteiro(const QString &texto, int padrao)
{
    return TGradeIniciativa::Inteiro(texto, padrao);
}

// No value means there is no such class or the query failed, which callers can tell apart from a
// true base of 0.
std::optional<int> baseDeClasse(int classe, int nivel)
{
    if (classe < 1)
        return std::nullopt;
    try {
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT BBA FROM classe WHERE ID = ?"));
        q.bind(1, qint64(classe));
        if (!q.step())
            return std::nullopt;
        // The column is scaled by level / 20 and cut to a whole number: 15 at level 3 gives 2.25,
        // so 2. At level 20 the result is the column itself, and a negative level counts as 0.
        return int(std::trunc(double(q.inteiro(0)) / 20.0 * std::max(0, nivel)));
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("TFrmINI: "), e);
        return std::nullopt;
    }
}

// Joining a value and its type with "/" doubles the slash when one of them already carries it:
// "10//magia" becomes "10/magia". The first double slash is the one mended.
QString semBarraDupla(QString rd)
{
    const qsizetype i = rd.indexOf(QLatin1String("//"));
    if (i >= 0)
        rd.replace(i, 2, QStringLiteral("/"));
    return rd;
}

void traco(const char *nome)
{
    Uteis::Trace(QStringLiteral("TFrmINI.") + QLatin1String(nome));
}

}

// One shared set of data sources, built on the first call and returned by reference, so a caller
// can replace an entry. The initialisers follow the order of the struct's members, so moving a
// member there means moving its entry here.
TFontesElenco &FontesElenco()
{
    static TFontesElenco f{
        [](qint64 id) {
            return Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                     QStringLiteral("ID,NOME,RESUMO,PV"), QStringLiteral("ID = ") + QString::number(id),
                                     QString());
        },
        [] { return Uteis::GravaVTT(); },
        [](qint64 cmp, qint64 id) {
            // Narrower than the first source: the row must also be of type PDM and belong to the
            // given campaign. The ids are joined as whole numbers, so no free text enters the
            // condition.
            return Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                     QStringLiteral("ID,NOME,RESUMO,PV"),
                                     QStringLiteral("TP = 'PDM' and ID_CMP = ") + QString::number(cmp) +
                                         QStringLiteral(" and ID = ") + QString::number(id),
                                     QString());
        },
        {},
    };
    return f;
}

// The grid is held by reference and must outlive this object. The board may be null, which AddVTT
// checks, but emCurso is called without a check and must be set.
TElenco::TElenco(TGradeIniciativa &grade, IQuadroVTT *quadro, std::function<bool()> emCurso)
    : m_grade(grade), m_quadro(quadro), m_emCurso(std::move(emCurso)), m_dado(Uteis::RollDie)
{
}

void TElenco::celula(int coluna, const QString &texto)
{
    m_grade.SetCell(coluna, m_linha, texto);
}

// Side and attacks are passed in because they differ by caller: AddPDJ tidies the attack text
// first, and AddCria puts its rows on the enemy side.
void TElenco::celulasResumo(const QString &resumo, const QString &lado, const QString &ataques)
{
    celula(C::CA, ElencoComum::tag(resumo, "CA"));
    celula(C::Aliados, lado);
    celula(C::ARM, ataques);
    celula(C::PRC, ElencoComum::tag(resumo, "PRC"));
}

// Counts up from the FOR column, so the six ability columns must stay adjacent and in this order.
void TElenco::celulasAtributos(const QString &origem)
{
    int c = C::FOR;
    for (const char *t : {"FOR", "DES", "CON", "INT", "SAB", "CAR"})
        celula(c++, ElencoComum::tag(origem, t));
}

// Resets what changes during play, such as the temporary hit dice and hit points, so refreshing an
// existing character's row clears them as well.
void TElenco::celulasIniciais(const QString &resumo, const QString &tendencia)
{
    celula(C::CNT, QString());
    celula(C::BBA, ElencoComum::tag(resumo, "BBA"));
    celula(C::DVT, QStringLiteral("0"));
    celula(C::PVT, QStringLiteral("0"));
    celula(C::Tendencia, tendencia);
    celula(C::Fort, ElencoComum::tag(resumo, "FRT"));
    celula(C::Ref, ElencoComum::tag(resumo, "REF"));
    celula(C::Von, ElencoComum::tag(resumo, "VON"));
    celula(C::Listar, QStringLiteral("S"));
}

QString TElenco::celula(int coluna) const
{
    return m_grade.Cell(coluna, m_linha);
}

// "3" becomes "+3", while "+3" and "-1" stay as they are.
QString TElenco::ComSinal(const QString &ini)
{
    return ElencoComum::inteiro(ini) >= 0 && !ini.trimmed().startsWith(QLatin1Char('+')) ? QStringLiteral("+") + ini : ini;
}

// For a key such as "Inv_12_7_3" the owner is 7. A key of fewer than three parts has no owner.
std::optional<qint64> TElenco::DonoAliado(const QString &chave)
{
    // Kind prefix, creature id, owner id, then a summon's serial.
    const QStringList partes = chave.split(QLatin1Char('_'));
    if (partes.size() < 3)
        return std::nullopt;
    return Uteis::IdValido(partes[2]);
}

// Row 0 is never searched, so 0 can mean "not found". The type is compared too, because ids of
// different kinds of combatant can be equal.
int TElenco::linhaDoId(const QString &id, const QString &tipo) const
{
    for (int r = 1; r < m_grade.RowCount(); ++r)
        if (m_grade.Cell(C::ID, r) == id && m_grade.Cell(C::TP, r) == tipo)
            return r;
    return 0;
}

// The records step.
void TElenco::registros()
{
    // Needs the IdMon, IdMod and NV cells already filled: the first two choose the records and
    // GetRMeRD takes the hit dice from the third.
    m_monstro = ElencoComum::registroPorId("monstro", celula(C::IdMon));
    m_modelo = ElencoComum::inteiro(celula(C::IdMod)) >= 1 ? ElencoComum::registroPorId("modelo", celula(C::IdMod)) : QString();
    // Keeping the records in the row spares GetRMeRD from querying them again.
    celula(C::QrMonstro, m_monstro);
    celula(C::QrModelo, m_modelo);
    GetRMeRD(m_linha);
}

// The regeneration step: fast healing and regeneration of the creature and its template.
void TElenco::regeneracao()
{
    const auto mon = Uteis::IdValido(celula(C::IdMon));
    const auto mod = Uteis::IdValido(celula(C::IdMod));
    QString linhas;
    // Both question marks need a value, so a missing id is bound as -1 while the other side of the
    // OR does the work.
    if (mon || mod)
        linhas = ElencoComum::regras(QStringLiteral("SELECT NOME, COMPLEMENTO FROM especiais WHERE ID_MON = ? OR ID_MOD = ?"),
                        {mon.value_or(-1), mod.value_or(-1)});
    int total = 0;
    Uteis::RecordReader r(linhas);
    while (r.next()) {
        const QString nome = r.value(u"NOME");
        // Matching abilities add up: a creature's "Regeneração" 5 and its template's "Cura
        // Acelerada" 3 give 8.
        if (nome == QLatin1String("Cura Acelerada") || nome == QStringLiteral("Regeneração"))
            total += Uteis::DigitsOnly(r.value(u"COMPLEMENTO")).toInt();
    }
    celula(C::RCA, QString::number(total));
}

// The feats step: the class's feats below the level and the prepared creature's own.
void TElenco::talentos(int classe, const QString &nivel, const QString &chave)
{
    // The class's feats form the starting list, and the creature's own are then inserted one by
    // one. The result stays in m_talentos as well as in the row.
    m_talentos = ElencoComum::talentosDeClasse(classe, ElencoComum::inteiro(nivel), QString());
    // Each chosen row is a taking: a stacking feat chosen twice counts twice.
    const QString proprios = ElencoComum::ini(QStringLiteral("Criaturas"), chave);
    for (int i = 0; i <= 20; ++i)
        m_talentos = ElencoComum::insereTalento(
            Uteis::GetTag(Uteis::GetTag(proprios, QStringLiteral("TAL_") + QString::number(i)), QStringLiteral("ID")),
            m_talentos);
    celula(C::TAL, m_talentos);
}

// The running roll.
void TElenco::rolagem()
{
    // Replaces the modifier with the total: a roll of 14 on "+3" leaves 17. It must therefore run
    // once per row, or the earlier total would be added as if it were a modifier; the plain
    // modifier stays in INIs.
    celula(C::INI, QString::number(Uteis::RollDie(20) + ElencoComum::inteiro(celula(C::INI))));
}

// The finish step.
void TElenco::finaliza()
{
    // The token comes first because sorting can move the row, after which m_linha would point at
    // another combatant.
    AddVTT(m_linha);
    if (m_emCurso())
        Combate::OrdenaGrid(m_grade);
    else
        ServicosCombate().ListaAlvos(false);
}

// Adds a character, or rewrites its row if it is already listed. A refreshed row gets no new token
// and no sort. An id that is not valid, a character not found or one whose summary says "Morto"
// leaves the grid as it was.
void TElenco::AddPDJ(const QStringList &roster)
{
    ElencoComum::traco("AddPDJ");
    TServicosCombate &sv = ServicosCombate();
    sv.LerINI();
    const QString idTexto = roster.value(0).trimmed();
    const auto id = Uteis::IdValido(idTexto);
    // An id that is not positive skips the query, and the empty answer then holds no record.
    const QString resposta = id && *id > 0 ? FontesElenco().Personagem(*id) : QString();
    Uteis::RecordReader rec(resposta);
    if (rec.next() && !rec.value(u"RESUMO").contains(QLatin1String("Morto"))) {
        const QString chave = QString::number(*id);
        const QString nome = rec.value(u"NOME");
        const QString resumo = rec.value(u"RESUMO");
        const QString pvAtual = rec.value(u"PV");
        // Only a player character's own row is rewritten: a creature whose roster number
        // happens to equal the id is another combatant.
        int linha = linhaDoId(chave, QStringLiteral("PDJ"));
        const bool nova = linha == 0;
        if (nova)
            linha = m_grade.Acrescenta(QStringList());
        m_linha = linha;

        const QString s = ElencoComum::ini(QStringLiteral("PDJ"), QStringLiteral("PDJ_") + chave);
        const QString mm = ElencoComum::tag(s, "MM");
        // MM holds the creature id and, after a comma, the template id: "12,7" fills IdMon with 12
        // and IdMod with 7. Without a comma the whole text is the creature id.
        const qsizetype virgula = mm.indexOf(QLatin1Char(','));
        QString atq = ElencoComum::tag(s, "ATQ");
        // Reduces a doubled attack ending "););" to a single ");".
        atq.replace(QRegularExpression(QStringLiteral("\\)\\;\\)\\;"), QRegularExpression::CaseInsensitiveOption),
                    QStringLiteral(");"));
        celula(C::Ind, QString());
        // The player's name in brackets, when the character's summary has one.
        const QString jogador = ElencoComum::tag(s, "NMU").trimmed();
        celula(C::Nome, jogador.isEmpty() ? nome : nome + QStringLiteral(" (") + jogador + QLatin1Char(')'));
        celula(C::INI, ComSinal(ElencoComum::tag(s, "INI")));
        // Current hit points come from the database record and the maximum from the combat
        // document, giving a text such as "12/30".
        celula(C::PV, pvAtual + QLatin1Char('/') + ElencoComum::tag(s, "PV"));
        celula(C::Desconhecido, nome);
        celula(C::TST, QString());
        celula(C::TP, QStringLiteral("PDJ"));
        celula(C::ID, chave);
        celula(C::NV, resumo);
        celula(C::PVO, ElencoComum::tag(s, "PV"));
        celula(C::INIs, ElencoComum::tag(s, "INI"));
        celulasResumo(s, QStringLiteral("Aliado"), atq);
        celulasAtributos(s);
        celulasIniciais(s, ElencoComum::tag(s, "TEN"));
        celula(C::IdMon, virgula < 0 ? mm : mm.left(virgula));
        celula(C::IdMod, virgula < 0 ? QString() : mm.mid(virgula + 1, 6));
        celula(C::IniRow, QString::number(linha));
        // The regeneration and feats steps are not run for a character, so these cells start at 0
        // instead.
        for (int col : {C::RCA, C::TAL, C::CONTmp})
            celula(col, QStringLiteral("0"));
        celula(C::Bando, QString());
        registros();
        // Must follow registros, whose call to GetRMeRD fills RM from the creature and template;
        // the character's own value then replaces it. RD keeps what GetRMeRD worked out.
        celula(C::RM, ElencoComum::tag(s, "RM"));

        // The classes after the status line's second "-": "Guerreiro 3 - Mago 2". The
        // column is rebuilt, so listing the character again does not count them twice.
        QString classes;
        // If Guerreiro has id 5 and Mago id 9, "Guerreiro 3 - Mago 2" becomes "[5:3][9:2]".
        const int d1 = resumo.indexOf(QLatin1Char('-'));
        const int d2 = d1 < 0 ? -1 : resumo.indexOf(QLatin1Char('-'), d1 + 1);
        if (d2 >= 0) {
            const QStringList pecas = (resumo.mid(d2 + 1) + QLatin1Char('-')).split(QLatin1Char('-'));
            for (const QString &p : pecas) {
                const QString digitos = Uteis::DigitsOnly(p);
                const int nivel = digitos.toInt();
                QString nomeClasse = p;
                if (!digitos.isEmpty())
                    nomeClasse.remove(nomeClasse.indexOf(digitos), digitos.size());
                const int idCla = ElencoComum::idClasse(nomeClasse.trimmed());
                // Pieces without a known class and a level are dropped, among them the empty one
                // left by the "-" added before the split.
                if (idCla >= 1 && nivel >= 1)
                    classes += QLatin1Char('[') + QString::number(idCla) + QLatin1Char(':') + QString::number(nivel) +
                               QLatin1Char(']');
            }
        }
        celula(C::IdCla, classes);
        if (nova)
            finaliza();
    }
    sv.Envia(QStringLiteral("L"), QStringLiteral("GRP"), Sessao().vID_CMP, QString(),
             Canal::TComando({QStringLiteral("ALL"), QStringLiteral("ON")}).Texto());
    ElencoComum::traco("AddPDJ_End");
}

// An ordinary ally is listed once, so a second request for the same key does nothing. A summon,
// whose key contains "Inv_", may be added again and again, and a running number keeps its rows
// apart.
void TElenco::AddAliado(const QStringList &roster)
{
    const QString chave = roster.value(2);
    const bool invocado = chave.contains(QLatin1String("Inv_"));
    if (!invocado)
        for (int r = 1; r < m_grade.RowCount(); ++r)
            if (m_grade.Cell(C::ID, r) == chave)
                return;
    ElencoComum::traco("AddAliado");
    ServicosCombate().LerINI();
    m_linha = m_grade.Acrescenta(QStringList());

    const QString s = ElencoComum::ini(QStringLiteral("Aliados"), chave);
    m_monstro = ElencoComum::registroPorId("monstro", ElencoComum::tag(s, "ID"));
    const QString nm = ElencoComum::tag(s, "NM");
    const QString cria = ElencoComum::tag(s, "CRIA");
    QString nome = nm.isEmpty() ? cria : nm + QStringLiteral(" (") + cria + QLatin1Char(')');
    QString id = chave;
    if (invocado) {
        // AddCria draws from the same counter, so summons and creatures do not share a number.
        int &contador = EstadoCombate().contador;
        if (contador < 1)
            contador = 1;
        nome += QLatin1Char('_') + QString::number(contador);
        // The suffix goes on the row's id alone. The plain key in chave is still needed below to
        // find the feats and the owner.
        id += QLatin1Char('_') + QString::number(contador);
        ++contador;
    }
    celula(C::Ind, QString());
    celula(C::Nome, nome);
    celula(C::INI, ComSinal(ElencoComum::tag(s, "INI")));
    celula(C::PV, ElencoComum::tag(s, "PV") + QLatin1Char('/') + ElencoComum::tag(s, "PV"));
    celula(C::Desconhecido, nome);
    celula(C::TST, QString());
    celula(C::TP, QStringLiteral("ALI"));
    celula(C::ID, id);

    const QString cla = ElencoComum::tag(s, "CLA"), dv = ElencoComum::tag(s, "DV"), nd = ElencoComum::tag(s, "ND"), tit = ElencoComum::tag(s, "TIT");
    // GetRMeRD finds the hit dice by searching this text for "DV:" and reading up to the next
    // bracket, so the wording has to stay in step with it. A full text reads "Orc(DV:3)(ND: 1)
    // Guerreiro(2)".
    const QString dvNd = tit + QStringLiteral("(DV:") + dv + QStringLiteral(")(ND: ") + nd + QLatin1Char(')');
    if (cla.isEmpty())
        celula(C::NV, dvNd);
    else if (ElencoComum::inteiro(dv) < 1)
        celula(C::NV, cla + QStringLiteral("(ND: ") + nd + QLatin1Char(')'));
    else
        celula(C::NV, dvNd + QLatin1Char(' ') + cla + QLatin1Char('(') + ElencoComum::tag(s, "NV") + QLatin1Char(')'));

    celula(C::PVO, ElencoComum::tag(s, "PV"));
    celula(C::INIs, ElencoComum::tag(s, "INI"));
    celulasResumo(s, QStringLiteral("Aliado"), ElencoComum::tag(s, "ATQ"));
    celulasAtributos(s);
    celulasIniciais(s, ElencoComum::tag(s, "TEN"));
    celula(C::IdMon, ElencoComum::tag(s, "ID"));
    celula(C::IdMod, ElencoComum::tag(s, "MOD"));
    celula(C::IniRow, QString::number(m_linha));
    // The record goes in before GetRMeRD, which would otherwise query it a second time.
    celula(C::QrMonstro, m_monstro);
    m_modelo = ElencoComum::inteiro(ElencoComum::tag(s, "MOD")) >= 1 ? ElencoComum::registroPorId("modelo", ElencoComum::tag(s, "MOD")) : QString();
    celula(C::QrModelo, m_modelo);
    GetRMeRD(m_linha);
    regeneracao();

    const int classe = ElencoComum::idClasse(ElencoComum::tag(m_monstro, "CLA"));
    talentos(classe, ElencoComum::tag(s, "NV"), QStringLiteral("TAL_") + chave);
    celula(C::IdCla, QString::number(classe));
    celula(C::CONTmp, QStringLiteral("0"));

    // Done while m_linha still names the new row, since the sort below may move it.
    AddVTT(m_linha);
    if (m_emCurso()) {
        bool tomou = false;
        if (Campanha().vOpcoesIniciativa == 2) {
            // A summon acts on its owner's initiative: the owner's row, found by the owner
            // id of the key (not by whatever follows its last "_", which is the serial).
            if (const auto dono = DonoAliado(chave)) {
                // Only a player character's row is accepted as the owner's; another kind of
                // combatant with the same id is passed over.
                const int r = linhaDoId(QString::number(*dono), QStringLiteral("PDJ"));
                if (r > 0) {
                    celula(C::INI, m_grade.Cell(C::INI, r));
                    tomou = true;
                }
            }
        }
        // Without its owner in the grid it rolls like anyone joining a running combat.
        if (!tomou)
            rolagem();
        Combate::OrdenaGrid(m_grade);
    } else {
        ServicosCombate().ListaAlvos(false);
    }
    ElencoComum::traco("AddAliado_End");
}

// Has three outcomes. A group goes to AddORG, whose notice is returned; a single creature is
// completed here; and a warband's row is filled but left without token, roll or sort, with
// abreBando telling the caller to open the panel.
TElenco::TResultadoCria TElenco::AddCria(const QStringList &roster, bool bando, const QString &unidades)
{
    TResultadoCria res;
    ElencoComum::traco("AddCria");
    // Checked before a row is added or a number is used, so a refusal leaves nothing behind.
    if (bando && ElencoComum::inteiro(unidades) == 0) {
        res.erro = QStringLiteral("Defina a quantidade de unidades nesse Bando de Guerra!");
        return res;
    }
    ServicosCombate().LerINI();
    const QString n = roster.value(2).trimmed();
    const QString mon = ElencoComum::ini(QStringLiteral("Criaturas"), QStringLiteral("MON_") + n);
    const QString rsm = ElencoComum::ini(QStringLiteral("Criaturas"), QStringLiteral("RSM_") + n);
    // The prepared creature as the bestiary wrote it, read by its one reader.
    const Bestiario::TCriaturaPreparada prep = Bestiario::LeMON(mon);
    // Decided before the row is appended, otherwise an empty row would stay in the grid beside the
    // ones AddORG handles.
    if (!prep.org.trimmed().isEmpty() && !bando) {
        res.aviso = AddORG(roster);
        ElencoComum::traco("AddCria_End");
        return res;
    }
    m_monstro = ElencoComum::registroPorId("monstro", prep.id);
    m_modelo = ElencoComum::inteiro(prep.mod) >= 1 ? ElencoComum::registroPorId("modelo", prep.mod) : QString();

    m_linha = m_grade.Acrescenta(QStringList());
    int &contador = EstadoCombate().contador;
    if (contador < 1)
        contador = 1;
    const QString num = QString::number(contador);
    const QString nome = prep.nome.trimmed();
    celula(C::Ind, QString());
    // A creature with a name of its own reads "Grom_Orc_4", one without reads "Orc_4".
    celula(C::Nome, (nome.isEmpty() ? QString() : prep.nome + QLatin1Char('_')) + prep.cria +
                        QLatin1Char('_') + num);
    celula(C::INI, ComSinal(ElencoComum::tag(rsm, "INI")));
    celula(C::PV, ElencoComum::tag(rsm, "PV") + QLatin1Char('/') + ElencoComum::tag(rsm, "PV"));
    // Uses the counter before it is raised, so the label is made from the same number as the name.
    // AddVTT later takes the digits of this label for the token.
    celula(C::Desconhecido, Combate::RotuloAnonimo(contador));
    celula(C::TST, QString());
    celula(C::TP, QStringLiteral("CRI"));
    // This is the number of the prepared creature, so two copies of it share the same ID; the
    // label tells them apart.
    celula(C::ID, Uteis::DigitsOnly(n));
    ++contador;

    const QString cla = prep.cla, dv = prep.dv, nd = prep.nd, tit = prep.tit,
                  nv = prep.nv;
    const QString dvNd = tit + QStringLiteral("(DV:") + dv + QStringLiteral(")(ND: ") + nd + QLatin1Char(')');
    if (cla.isEmpty())
        celula(C::NV, dvNd);
    else if (ElencoComum::inteiro(dv) < 1)
        // A creature of class levels only (a goblin warrior) keeps its own challenge, not its level.
        celula(C::NV, cla + QStringLiteral("(ND: ") + nd + QLatin1Char(')'));
    else
        celula(C::NV, dvNd + QLatin1Char(' ') + cla + QLatin1Char('(') + nv + QLatin1Char(')'));

    celula(C::PVO, ElencoComum::tag(rsm, "PV"));
    celula(C::INIs, ElencoComum::tag(rsm, "INI"));
    celulasResumo(rsm, QStringLiteral("Inimigo"), ElencoComum::tag(rsm, "ATQ"));
    // Relies on the ability columns being adjacent and in the order of prep.atributos.
    for (int a = 0; a < 6; ++a)
        celula(C::FOR + a, prep.atributos[a]);
    celulasIniciais(rsm, ElencoComum::tag(rsm, "TEN"));
    celula(C::IdMon, prep.id);
    celula(C::IdMod, prep.mod);
    celula(C::IniRow, QString::number(m_linha));
    celula(C::Bando, QString());
    celula(C::QrMonstro, m_monstro);
    celula(C::QrModelo, m_modelo);
    // Comes after the level text, the ids and both records, all of which it reads from the row.
    GetRMeRD(m_linha);
    regeneracao();

    const int classe = ElencoComum::idClasse(cla);
    talentos(classe, nv, QStringLiteral("TAL_") + n);
    celula(C::IdCla, QString::number(classe));
    celula(C::CONTmp, QStringLiteral("0"));

    if (bando) {
        // These two cells identify the row later, as its index may change while the panel is open.
        // There is room for one pending warband, so starting another replaces the first.
        m_bandoChave = celula(C::IniRow);
        m_bandoRotulo = celula(C::Desconhecido);
        res.abreBando = true;
        res.grupo = QStringLiteral("Grupo_") + celula(C::Nome);
        // Fills the panel with the single creature's values. The hit points here are for one unit
        // and are multiplied in SalvaBando.
        res.bando.unidades = unidades;
        res.bando.ca = celula(C::CA);
        res.bando.von = celula(C::Von);
        res.bando.ref = celula(C::Ref);
        res.bando.fort = celula(C::Fort);
        res.bando.rm = celula(C::RM);
        res.bando.rd = celula(C::RD);
        res.bando.pv = celula(C::PVO);
        ElencoComum::traco("AddCria_End");
        return res;
    }
    AddVTT(m_linha);
    if (m_emCurso()) {
        rolagem();
        Combate::OrdenaGrid(m_grade);
    } else {
        ServicosCombate().ListaAlvos(false);
    }
    ElencoComum::traco("AddCria_End");
    return res;
}

// Works out spell resistance and damage reduction from the creature and from the template's entry
// for its hit dice. The records are read from `linha`, but the level text is read from m_linha and
// the results are written there, so both must be the same row, as in the calls here. It also
// leaves the two records in m_monstro and m_modelo.
void TElenco::GetRMeRD(int linha)
{
    ElencoComum::traco("GetRMeRD");
    QString monstro = m_grade.Cell(C::QrMonstro, linha);
    if (monstro.isEmpty())
        monstro = ElencoComum::registroPorId("monstro", m_grade.Cell(C::IdMon, linha));
    const QString idMod = m_grade.Cell(C::IdMod, linha);
    QString modelo = m_grade.Cell(C::QrModelo, linha);
    if (modelo.isEmpty() && ElencoComum::inteiro(idMod) > 0)
        modelo = ElencoComum::registroPorId("modelo", idMod);
    m_monstro = monstro;
    m_modelo = modelo;

    int rm = ElencoComum::inteiro(ElencoComum::tag(monstro, "RM"));
    // Value and type are joined as "10/magia". Without a value there is no slash either.
    QString rd = ElencoComum::tag(monstro, "RD").isEmpty()
                     ? QString()
                     : ElencoComum::semBarraDupla(ElencoComum::tag(monstro, "RD") + QLatin1Char('/') + ElencoComum::tag(monstro, "RD_TIPO"));

    // The hit dice in the level text: "Orc(DV:3)(ND: 1)".
    const QString nv = celula(C::NV);
    const qsizetype p = nv.indexOf(QLatin1String("DV:"));
    // From "Orc(DV:3)(ND: 1)" this takes "3)(ND: 1)", and the cut at the first bracket leaves "3".
    // If no closing bracket comes within the ten characters, the hit dice count as unknown and the
    // template step is skipped.
    QString dv = p >= 0 ? nv.mid(p + 3, 10) : nv.mid(2, 10);
    const qsizetype fecha = dv.indexOf(QLatin1Char(')'));
    dv = fecha < 0 ? QString() : Uteis::DigitsOnly(dv.left(fecha));

    const auto mod = Uteis::IdValido(idMod);
    const int hd = ElencoComum::inteiro(dv);
    if (mod && hd != 0) {
        // Template values depend on hit dice: the rows whose DV_I to DV_F range contains this
        // number apply.
        Uteis::RecordReader r(
            ElencoComum::regras(QStringLiteral("SELECT RM, RD, RD_TIPO FROM modelo_dv WHERE ID_MOD = ? AND DV_I <= ? AND DV_F >= ?"),
                   {*mod, hd, hd}));
        while (r.next()) {
            if (const QString v = r.value(u"RM"); !v.isEmpty())
                rm = std::max(rm, ElencoComum::inteiro(v, -1));
            if (const QString v = r.value(u"RD"); !v.isEmpty())
                rd = Uteis::ListInsertSorted(ElencoComum::semBarraDupla(v + QLatin1Char('/') + r.value(u"RD_TIPO")), rd);
        }
    }
    // The first comma of the list becomes a spoken "and": "10/magia,5/prata" reads "10/magia e
    // 5/prata".
    if (const qsizetype v = rd.indexOf(QLatin1Char(',')); v >= 0)
        rd.replace(v, 1, QStringLiteral(" e "));
    celula(C::RM, QString::number(rm));
    celula(C::RD, rd);
}

// The pending warband's row, wherever a sort put it while the panel was open.
bool TElenco::achaBando()
{
    // An empty key means no warband is waiting, either because none was started or because it was
    // already completed.
    if (m_bandoChave.isEmpty())
        return false;
    for (int r = 1; r < m_grade.RowCount(); ++r)
        if (m_grade.Cell(C::IniRow, r) == m_bandoChave && m_grade.Cell(C::Desconhecido, r) == m_bandoRotulo &&
            m_grade.Cell(C::TP, r) == QLatin1String("CRI")) {
            // Points m_linha at the row again, which the cell writes and terminaBando that follow
            // depend on.
            m_linha = r;
            return true;
        }
    return false;
}

// Returns false with a message when the panel's values are refused. That happens before any cell
// is written, and the warband stays pending so the user can correct it and save again.
bool TElenco::SalvaBando(const TCamposBando &b, QString *erro)
{
    ElencoComum::traco("BtnSalvaBanClick");
    // A row removed while the panel was open leaves nothing to mark.
    if (!achaBando())
        return true;
    const QString ca = b.ca;
    // "17 T:12 S:15" passes: a digit within the first three characters and both marks present.
    if (!ca.left(3).contains(QRegularExpression(QStringLiteral("[0-9]"))) || !ca.contains(QLatin1String("T:")) ||
        !ca.contains(QLatin1String("S:"))) {
        if (erro)
            *erro = QStringLiteral("O formato da CA deve ser \"00 T:00 S:00\" !");
        return false;
    }
    const int pv = ElencoComum::inteiro(b.pv);
    if (pv <= 0) {
        if (erro)
            *erro = QStringLiteral("O PV por Unidade deve ser maior que 0!");
        return false;
    }
    // 20 units of 11 hit points give 220. The product is taken in 64 bits, so large entries do not
    // overflow an int.
    const QString total = QString::number(qint64(pv) * ElencoComum::inteiro(b.unidades));
    celula(C::PVO, total);
    celula(C::PV, total + QLatin1Char('/') + total);
    celula(C::CA, ca);
    celula(C::Fort, b.fort);
    celula(C::Ref, b.ref);
    celula(C::Von, b.von);
    celula(C::RM, b.rm);
    celula(C::RD, b.rd);
    celula(C::Nome, b.unidades + QLatin1Char('~') + celula(C::Nome));
    // Changing the label breaks the match that achaBando makes, so it has to happen after the row
    // was found.
    celula(C::Desconhecido, b.unidades + QLatin1Char('~') + celula(C::Desconhecido));
    // Holds the unit count, with "RD" added when the warband overcomes damage reduction: "20" or
    // "20RD".
    celula(C::Bando, b.unidades + (b.superaRD ? QStringLiteral("RD") : QString()));
    terminaBando();
    return true;
}

// Closing the panel without saving keeps the row with the single creature's values, and it still
// gets its token and its place in the order.
void TElenco::FinalizaBando()
{
    ElencoComum::traco("BtnCancBanClick");
    if (achaBando())
        terminaBando();
}

// Token, running roll and sort, or the target list, for the warband's row.
void TElenco::terminaBando()
{
    // Cleared first, so that a second save or cancel finds nothing pending and cannot add another
    // token or roll again.
    m_bandoChave.clear();
    m_bandoRotulo.clear();
    AddVTT(m_linha);
    if (m_emCurso()) {
        rolagem();
        Combate::OrdenaGrid(m_grade);
    } else {
        ServicosCombate().ListaAlvos(false);
    }
}

// Creates the board token of a row, stores it and announces it. Without a loaded board it does
// nothing, so the callers need not ask.
void TElenco::AddVTT(int linha)
{
    if (!m_quadro || !m_quadro->Carregado())
        return;
    ElencoComum::traco("AddVTT");
    auto cel = [&](int c) { return m_grade.Cell(c, linha); };
    // Allies show their name. Others show just the number from their anonymous label, so the board
    // does not give away what they are.
    QString nome = cel(C::Aliados) == QLatin1String("Aliado") ? cel(C::Nome) : Uteis::DigitsOnly(cel(C::Desconhecido));
    // Drops the part in brackets: "Rex (Lobo)_3" becomes "Rex".
    if (const qsizetype p = nome.indexOf(QLatin1String(" (")); p >= 0)
        nome = nome.left(p);
    if (const qsizetype p = nome.indexOf(QLatin1Char('(')); p >= 0)
        nome = nome.left(p);

    const QString tipo = cel(C::TP);
    QString chave;
    // The ID cell of these two types is already a complete key. Other types build one from type,
    // id and label number, so two copies of prepared creature 12 become "CRI_12_4" and "CRI_12_5".
    if (tipo == QLatin1String("TRP") || tipo == QLatin1String("ALI")) {
        chave = cel(C::ID);
    } else {
        chave = tipo + QLatin1Char('_') + cel(C::ID);
        const QString numero = Uteis::DigitsOnly(cel(C::Desconhecido));
        if (ElencoComum::inteiro(numero) > 0)
            chave += QLatin1Char('_') + numero;
    }

    QString espaco, alcance, terra, voo, escava;
    // Space, reach and speeds come from the creature's catalogue row; without a valid id or a row
    // they stay empty in the token.
    if (const auto id = Uteis::IdValido(cel(C::IdMon)); id && *id > 0) {
        Uteis::RecordReader r(ElencoComum::regras(
            QStringLiteral("SELECT ESPACO, ALCANCE, DESL_TERRA, DESL_VOO, DESL_ESCAVA FROM monstro WHERE ID = ?"), {*id}));
        if (r.next()) {
            espaco = r.value(u"ESPACO");
            alcance = r.value(u"ALCANCE");
            terra = r.value(u"DESL_TERRA");
            voo = r.value(u"DESL_VOO");
            escava = r.value(u"DESL_ESCAVA");
        }
    }
    TNovoToken n;
    n.Nome = nome;
    n.ALI = tipo;
    n.TPINI = chave;
    n.ID_PER = cel(C::ID);
    n.ID_MON = cel(C::IdMon);
    n.ID_MOD = cel(C::IdMod);
    n.ESPACO = espaco;
    n.Alcance = alcance;
    n.PV = cel(C::PV);
    n.GRD = cel(C::IniRow);
    n.TER = terra;
    n.ESC = escava;
    n.VOO = voo;
    TTokensVTT &tk = m_quadro->Tokens();
    m_quadro->CriaToken(n);
    // The token has to exist before its index can be looked up by key. That index is then used
    // both to store it and to announce it.
    const int t = tk.GetToken(chave, QString());
    tk.GravaToken(t);
    // The token count is updated before GravaVTT, so the saved document holds the new token and
    // the matching total together.
    Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("G"), QStringLiteral("Tokens"), QStringLiteral("QTD"),
                    QString::number(tk.Tamanho()));
    // The source may be left unset, in which case the document is changed in memory and not saved
    // from here.
    if (FontesElenco().GravaVTT)
        FontesElenco().GravaVTT();
    m_quadro->EnviaCallBack(QStringLiteral("PDJ"),
                            ComandosQuadro::Monta({QStringLiteral("TOKEN")}, {QString::number(t)}, {chave}).Texto());
    ElencoComum::traco("AddVTT_End");
}

/*
 * Loads the session's character and rebuilds the shared state that the calculations and forms
 * read. Montar checks access, reads the sheet and then runs the other functions, which take
 * outside data through TServicosMontagem and sheet values through TFicha; the two form pointers
 * may be null. The order carries meaning: Raca fills the movement row that Modelos and
 * Deslocamentos combine, and Experiencia sets the level that sizes the class and skill tables and
 * selects template rows. Junta is a separate entry that acts on an accepted campaign invitation.
 */
#include "Montagem.h"

#include "Campanha.h"
#include "ClassesBeneficio.h"
#include "Consulta.h"
#include "Especiais.h"
#include "Formulas.h"
#include "RegistrosFicha.h"
#include "TextosRegras.h"
#include "EstadoPersonagem.h"
#include "Ficha.h"
#include "FrmModulo.h"
#include "Listas.h"
#include "Numeros.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <QDate>
#include <QRegularExpression>
#include <QJsonArray>
#include <QMap>

namespace Montagem {

namespace {

// A sheet or record id as a whole number; anything else means none.
qint64 Id(const QString &texto)
{
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    // Zero stands for "no id" throughout, and a number too large for 64 bits ends up there too.
    return ok ? v : 0;
}

QString IdTexto(qint64 id)
{
    // The reverse of Id for the state's text fields: no id becomes empty text, so later steps can
    // test isEmpty.
    return id > 0 ? QString::number(id) : QString();
}

// Unlike Id, the caller chooses what unreadable or overflowing text means, which the age limits
// use to place a missing limit out of reach.
int Numero(const QString &texto, int padrao)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : padrao;
}

// Distinguishes stored values from blanks and bare separators: "|||||" has no digit and counts as
// nothing stored.
bool TemDigito(const QString &texto)
{
    for (const QChar c : texto)
        if (c.isDigit())
            return true;
    return false;
}

// Whether the signed-in user may open the character of this record: its owner, the
// master of its campaign or an administrator. The server applies the same rule to the
// sheet; checking here keeps a refused load from touching anything.
bool PodeAbrir(const TServicosMontagem &s, const QString &registro)
{
    const TSessao &ss = Sessao();
    // Access level 5 and above needs no look at the record.
    if (ss.vAcesso >= 5)
        return true;
    const qint64 usuario = Id(ss.vID_USU);
    // The user id must be above zero before it is compared. A session without a user and a record
    // without an owner would both read 0 and match.
    if (usuario > 0 && Id(Uteis::GetTag(registro, QStringLiteral("ID_USU"))) == usuario)
        return true;
    const qint64 cmp = Id(Uteis::GetTag(registro, QStringLiteral("ID_CMP")));
    // Without a campaign there is no master to compare with, so the query is spared.
    if (cmp <= 0 || usuario <= 0)
        return false;
    const QString campanha = s.SelectRows(QStringLiteral("campanha"), QStringLiteral("campanha"),
                                          QStringLiteral("ID,ID_USU"), QStringLiteral("ID = 0") + QString::number(cmp));
    return Uteis::RecordCount(campanha) > 0 && Id(Uteis::GetTag(campanha, QStringLiteral("ID_USU"))) == usuario;
}

// Empties what each load gathers anew. It has to run before Raca and Modelos, which add to these
// tables.
void ResetaTabelas(IFormMontagem *form, IFormNiveis *niveis)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    Uteis::ActivatableBenefits().clear();
    // The sheet's spell-like abilities are gathered again from race, form and templates;
    // a form or template dropped since the last load must not leave its own behind.
    e.habilidadesMagicas.clear();
    // So are its special qualities: the last character's would otherwise stay, and the
    // gathering would add a second copy of those it finds again.
    e.qualidadesEspeciais.clear();
    // Makes sure the title row exists, then cuts the list back to that row alone, dropping the
    // languages of the last load.
    if (e.idiomas.isEmpty())
        e.idiomas = {{QStringLiteral("ID"), QStringLiteral("Idioma"), QStringLiteral("Origem")}};
    e.idiomas.resize(1);
    e.idiomas[0].resize(3);
    // Gives the table its full number of rows and columns, because later steps index cells
    // directly. Values already in the other rows stay, as a character without a race keeps his
    // last speeds.
    Tabela &mov = PersonagemRegras().movimento;
    mov.resize(LinhaMovimento::Linhas);
    for (QStringList &linha : mov)
        while (linha.size() < LinhaMovimento::Colunas)
            linha.append(QString());
    // Modelos writes this row just when a template applies, so it is blanked here for a character
    // who has none.
    mov[LinhaMovimento::Modelo] = QStringList(LinhaMovimento::Colunas);
    if (form)
        form->LimpaMagias();
    if (niveis)
        niveis->LimpaLog();
}

// Step 9: a player's character with no campaign is offered his pending invitation.
void Convite(const TServicosMontagem &s, IFormMontagem *form)
{
    const TSessao &ss = Sessao();
    // Relies on Montar having put the record's campaign into the session already.
    if (Id(ss.vID_CMP) != 0 || ss.vMestre)
        return;
    const qint64 usuario = Id(ss.vID_USU);
    const QString convites =
        s.SelectRows(QStringLiteral("campanha"), QStringLiteral("convite"), QStringLiteral("ID,ID_CMP,SIT,CAMPANHA"),
                     QStringLiteral("SIT in (1,3,5) and ID_USU = 0") + QString::number(usuario));
    Uteis::RecordReader r(convites);
    // One invitation is offered per load, the first row returned, even when several are pending.
    if (!r.next())
        return;
    const QString idCmp = r.value(u"ID_CMP");
    if (idCmp.trimmed().isEmpty())
        return;
    const qint64 idConvite = Id(r.value(u"ID"));
    const QString sit = r.value(u"SIT").trimmed();
    const QString campanha = r.value(u"CAMPANHA");
    // The stored answer is reset to "Não" before the question goes out, so a reply to an earlier
    // question cannot be taken for this one.
    s.GravaConfigLocal(QStringLiteral("Pergunta"), QStringLiteral("Resposta"), QStringLiteral("Não"));
    if (!form)
        return;
    // The question number tells Junta which case it is: 135 for an invitation still to be
    // accepted, 138 for one accepted earlier that lacks a character.
    if (sit == QLatin1String("1"))
        form->Pergunta(135,
                       QStringLiteral("Existe um convite pessoal para participar da campanha ") + campanha +
                           QStringLiteral("\rDeseja Aceitar o convite e associar este personagem a campanha?"),
                       idConvite, idCmp);
    else
        form->Pergunta(138,
                       QStringLiteral("Você já aceitou o convite participar da campanha ") + campanha +
                           QStringLiteral("\rDeseja associar este personagem a campanha?"),
                       idConvite, idCmp);
}

// Sheet and rules texts may use a decimal comma: "4,5" is read as 4.5. Text that is not a number
// gives the caller's default.
double Metros(const QString &texto, double padrao)
{
    bool ok = false;
    const double v = QString(texto).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? v : padrao;
}

QString TextoMetros(double v, int casas)
{
    QString t = QString::number(v, 'f', casas);
    // Zero places means the shortest form, not rounding: 13.5 becomes "13,5", where a fixed format
    // would lose the half. Three places turn 9 into "9,000".
    if (casas == 0)
        t = QString::number(v);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// The zero before the number does not change its value: id 42 gives "ID = 042", which compares as
// 42.
QString Cond(qint64 id)
{
    return QStringLiteral("ID = 0") + QString::number(id);
}

// Natural armour and spell resistance of a race or form record.
void BeneficiosRaciais(const QString &registro)
{
    // Stored as benefit rows of the character. Montar deletes that owner's rows beforehand, so
    // loading again does not count them twice.
    const QString dono = Uteis::DonoPersonagem();
    const QString ca = Uteis::GetTag(registro, QStringLiteral("CA_MATURAL"));
    // Zero, empty and non-numeric values store no row.
    if (Numero(ca, 0) > 0)
        Uteis::SetBEN(QStringLiteral("<CA>"), QStringLiteral("1"), QStringLiteral("BF"), QStringLiteral("NAT"), ca,
                      QStringLiteral("P"), QStringLiteral("Raça"), dono, 0);
    const QString rm = Uteis::GetTag(registro, QStringLiteral("RM"));
    if (Numero(rm, 0) > 0)
        Uteis::SetBEN(QStringLiteral("<RM>"), QStringLiteral("1"), QStringLiteral("BF"), QStringLiteral("RES"), rm,
                      QStringLiteral("P"), QStringLiteral("Raça"), dono, 0);
}

// The spell-like abilities of the hsm rows that match, under one origin code.
void HabilidadesMagicas(const TServicosMontagem &s, const QString &condicao, const QString &origem,
                        const QString &nivelConj)
{
    // The condition decides whose abilities are read: a creature's for race or form, a template's
    // for Modelos. The caster level passed on is the caller's, not the one in the row.
    const QString hsm = s.SelectRows(QStringLiteral("dados"), QStringLiteral("HSM"),
                                     QStringLiteral("ID_MAG,QTD_DIA,NIV_CONJ,ATRIBUTO,TIPO,ID_CLA,CIRCULO"), condicao);
    Uteis::RecordReader r(hsm);
    while (r.next()) {
        const QString idMag = r.value(u"ID_MAG");
        // A row without a spell id has nothing to add.
        if (idMag.isEmpty())
            continue;
        Uteis::AddSpellLikeAbility(origem, idMag, r.value(u"QTD_DIA"), nivelConj, r.value(u"ATRIBUTO"),
                                   r.value(u"TIPO"), r.value(u"ID_CLA"), r.value(u"CIRCULO"), QString());
    }
}

// Movement row 0 from a race or form record.
void MovimentoBase(const QString &registro)
{
    // Cells 0 to 3 are ground, swimming, climbing and flying speed, 4 is the flight type and 6 is
    // burrowing. They stay as text; Metros converts them when they are compared.
    QStringList &l = PersonagemRegras().movimento[LinhaMovimento::Raca];
    l[0] = Uteis::GetTag(registro, QStringLiteral("DESL_TERRA"));
    l[1] = Uteis::GetTag(registro, QStringLiteral("DESL_NADO"));
    l[2] = Uteis::GetTag(registro, QStringLiteral("DESL_ESCALA"));
    l[3] = Uteis::GetTag(registro, QStringLiteral("DESL_VOO"));
    l[4] = Uteis::GetTag(registro, QStringLiteral("TIPO_VOO"));
    l[6] = Uteis::GetTag(registro, QStringLiteral("DESL_ESCAVA"));
}

QString Reducao(const QString &registro)
{
    const QString rd = Uteis::GetTag(registro, QStringLiteral("RD"));
    const QString tipo = Uteis::GetTag(registro, QStringLiteral("RD_TIPO"));
    // The kind may carry its own slash: "10" with "/mágica" and "10" with "mágica" both give
    // "10/mágica". When both fields are empty just "/" is left, which the next line turns into
    // empty text.
    const QString t = tipo.contains(QLatin1Char('/')) ? rd + tipo : rd + QLatin1Char('/') + tipo;
    return t == QLatin1String("0") || t == QLatin1String("/") ? QString() : t;
}

// One source of damage reduction merged into the text: a larger amount of the same
// kind replaces it, another kind is added with " e ".
void JuntaReducao(const QString &rd, const QString &tipoLido)
{
    // The catalogue stores most kinds with their slash ("/mágica"), as the base record's
    // reading allows; one slash is enough in the text and in the comparison.
    const QString tipo = tipoLido.startsWith(QLatin1Char('/')) ? tipoLido.mid(1) : tipoLido;
    QString &atual = EstadoPersonagem().reducaoDano;
    const QString candidato = rd + QLatin1Char('/') + tipo;
    // The same reduction from a second source changes nothing.
    if (candidato == atual)
        return;
    if (atual.isEmpty()) {
        atual = candidato;
        return;
    }
    const qsizetype barra = atual.indexOf(QLatin1Char('/'));
    // Compares the kinds, the text after the first slash. With "5/mágica" stored, 10 of the same
    // kind replaces it, 3 leaves it, and "10/prata" is appended as "5/mágica e 10/prata".
    if (barra >= 0 && atual.mid(barra + 1, 25) == tipo) {
        QString digitos;
        for (const QChar c : atual)
            if (c.isDigit())
                digitos += c;
        // The stored amount is rebuilt from the digits of the text, so "5/mágica" yields 5.
        if (Numero(digitos, 0) < Numero(rd, 0))
            atual = candidato;
        return;
    }
    atual += QStringLiteral(" e ") + candidato;
}

// Step 11: race or permanent form. Without a race the values of the last load stay.
void Raca(const TServicosMontagem &s, const TFicha &f)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    TPersonagemRegras &r = PersonagemRegras();
    const qint64 idRaca = f.IdRaca();
    const qint64 idForma = f.IdForma();
    // The ids are stored before the early return below, so the state shows a removed race, form or
    // template even when nothing else is read.
    e.idRaca = IdTexto(idRaca);
    e.idForma = IdTexto(idForma);
    e.tipoForma = f.TipoForma();
    r.idCorpoAlt = int(idForma);
    e.idModelo = IdTexto(f.IdModelo(1));
    e.idModelo2 = IdTexto(f.IdModelo(2));
    if (idRaca <= 0)
        return;
    const QString nivelConj = f.Texto(QStringLiteral("Niveis"), QString::fromUtf8("Nível"));
    const QString raca = s.SelectRows(QStringLiteral("dados"), QStringLiteral("vracas"), QStringLiteral("*"), Cond(idRaca));
    r.registroRaca = raca;
    e.nomeRaca = Uteis::GetTag(raca, QStringLiteral("RACA"));
    const qint64 idMon = Id(Uteis::GetTag(raca, QStringLiteral("ID_MON")));
    e.idMonstroRaca = IdTexto(idMon);
    e.dadosVidaRaciais = Numero(Uteis::GetTag(raca, QStringLiteral("QTD_DV")), 0);
    // The source of type, size of space, movement, natural armour and resistance. A form replaces
    // the race here, while name, racial hit dice and monster id still come from the race.
    QString fonte = raca;
    if (idForma > 0) {
        fonte = s.SelectRows(QStringLiteral("dados"), QStringLiteral("monstro"), QStringLiteral("*"), Cond(idForma));
        r.registroCorpoAlt = fonte;
    } else {
        // Emptied so that the record of a form since dropped is not read as the current body.
        r.registroCorpoAlt.clear();
    }
    e.tipoCriatura = Uteis::GetTag(fonte, QStringLiteral("TIPO"));
    e.subtiposCriatura = Uteis::GetTag(fonte, QStringLiteral("SUBTIPO"));
    e.espacoAlcance =
        Uteis::GetTag(fonte, QStringLiteral("ESPACO")) + QLatin1Char('/') + Uteis::GetTag(fonte, QStringLiteral("ALCANCE"));
    MovimentoBase(fonte);
    BeneficiosRaciais(fonte);
    if (idForma > 0) {
        // A form of the kind "Desejo" brings its own spell-like abilities. With another kind the
        // character keeps those of his race's creature, though filed under the form's origin code.
        const qint64 criatura = e.tipoForma == QLatin1String("Desejo") ? idForma : idMon;
        HabilidadesMagicas(s, QStringLiteral("ID_MON = 0") + QString::number(criatura),
                           QStringLiteral("FRM") + QString::number(idForma), nivelConj);
    } else {
        HabilidadesMagicas(s, QStringLiteral("ID_MON = 0") + QString::number(idMon),
                           QStringLiteral("RAC") + QString::number(idRaca), nivelConj);
    }
}

// Step 12: age category; without a computation the last value stays.
void Idade(const TServicosMontagem &s, const TFicha &f)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    const int idade = f.Idade();
    // Under a form, without a known age or with feat 1042 the category is not recomputed.
    if (f.IdForma() != 0 || idade <= 0 || Uteis::ListContains(QStringLiteral("1042"), e.PerAllTal, true, true, true))
        return;
    const QString r = s.SelectRows(QStringLiteral("dados"), QStringLiteral("raca"),
                                   QStringLiteral("ADULTO,MADURO,VELHO,VENERAVEL"), Cond(f.IdRaca()));
    auto limite = [&](const char *campo, int padrao) { return Numero(Uteis::GetTag(r, QLatin1String(campo)), padrao); };
    // Tested from the highest limit down, so the first match decides. The comparison is strict:
    // with limits 35 and 53, age 53 still gives 1 and age 54 gives 2.
    if (idade > limite("VENERAVEL", 100000))
        e.categoriaIdade = 3;
    else if (idade > limite("VELHO", 10000))
        e.categoriaIdade = 2;
    else if (idade > limite("MADURO", 10000))
        e.categoriaIdade = 1;
    else if (idade > limite("ADULTO", 10000))
        e.categoriaIdade = 0;
    else
        e.categoriaIdade = -1;
}

// Step 13: the templates that apply, in order.
void Modelos(const TServicosMontagem &s, const TFicha &f)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    Tabela &mov = PersonagemRegras().movimento;
    // Cleared first because ReducaoDano reads both records later and must not find a template that
    // no longer applies.
    e.registroModelo.clear();
    e.registroModelo2.clear();
    for (int n = 1; n <= 2; ++n) {
        const qint64 id = f.IdModelo(n);
        // While a form is in use, a template taken at a lower level than the form is left out.
        if (id <= 0 || (f.IdForma() != 0 && f.NivelModelo(n) < f.NivelForma()))
            continue;
        const QString m = s.SelectRows(QStringLiteral("dados"), QStringLiteral("modelo"), QStringLiteral("*"), Cond(id));
        (n == 1 ? e.registroModelo : e.registroModelo2) = m;
        const QString tipo = Uteis::GetTag(m, QStringLiteral("TIPO"));
        const QString subtipo = Uteis::GetTag(m, QStringLiteral("SUBTIPO"));
        // A definite type replaces type and subtypes together. An empty or variable one leaves the
        // creature's type and adds its subtype to the list.
        if (!tipo.isEmpty() && tipo != QString::fromUtf8("<Variável>")) {
            e.tipoCriatura = tipo;
            e.subtiposCriatura = subtipo;
        } else {
            e.subtiposCriatura += QStringLiteral(", ") + subtipo;
        }
        // Multiples below refer to the race's ground speed, with 1.5 assumed when that cell holds
        // no number.
        const double terra = Metros(mov[LinhaMovimento::Raca][0], 1.5);
        QStringList &l = mov[LinhaMovimento::Modelo];
        const QString dt = Uteis::GetTag(m, QStringLiteral("DESL_TERRA")).trimmed();
        static const QMap<QString, double> fatores{{QStringLiteral("MOV*3"), 3}, {QStringLiteral("MOV*2"), 2},
                                                    {QStringLiteral("MOV*1.5"), 1.5}};
        // With a ground speed of 9, "MOV*2" becomes "18" and "MOV*1.5" becomes "13,5". Other texts
        // pass unchanged, among them formulas that Deslocamentos resolves.
        l[0] = fatores.contains(dt) ? TextoMetros(terra * fatores[dt], 0) : dt;
        l[1] = Uteis::GetTag(m, QStringLiteral("DESL_NADO"));
        l[2].clear();
        const QString voo = Uteis::GetTag(m, QStringLiteral("DESL_VOO"));
        l[3] = voo.trimmed() == QLatin1String("MOV*2") ? TextoMetros(terra * 2, 0) : voo;
        l[4] = Uteis::GetTag(m, QStringLiteral("TIPO_VOO"));
        HabilidadesMagicas(s, QStringLiteral("ID_MOD = 0") + QString::number(id), QStringLiteral("MOD") + QString::number(id),
                           f.Texto(QStringLiteral("Niveis"), QString::fromUtf8("Nível")));
    }
}

// Step 14: the speeds that result from race and templates.
void Deslocamentos()
{
    // Combines the race and template rows into the fixed one, so it has to follow both Raca and
    // Modelos.
    Tabela &mov = PersonagemRegras().movimento;
    const QStringList &raca = mov[LinhaMovimento::Raca];
    const QStringList &modelo = mov[LinhaMovimento::Modelo];
    QStringList &fixo = mov[LinhaMovimento::Fixo];
    double terra = 0;
    // A formula that Modelos left in place gets the race's speed in place of MOV, as "MOV+3" with
    // 9 becomes "9+3", and is then evaluated; an unreadable result counts as 0.
    if (modelo[0].contains(QLatin1String("MOV"), Qt::CaseInsensitive)) {
        QString formula = modelo[0];
        formula.replace(QRegularExpression(QStringLiteral("MOV"), QRegularExpression::CaseInsensitiveOption), raca[0]);
        terra = Metros(Uteis::ValorVariavel(formula, 1, 0, 1), 0);
    } else {
        // The higher speed wins, they are not added: 9 and 12 give 12. The same holds for
        // swimming, climbing and flying below.
        terra = std::max(Metros(raca[0], 0), Metros(modelo[0], 0));
    }
    fixo[0] = TextoMetros(terra, 3);
    for (int c = 1; c <= 3; ++c)
        fixo[c] = TextoMetros(std::max(Metros(raca[c], 0), Metros(modelo[c], 0)), 3);
    fixo[4] = Uteis::ManeuverabilityName(raca[4], modelo[4], 0);
    // These two rows are emptied so that entries of the previous load do not remain beside the new
    // speeds.
    for (int linha : {int(LinhaMovimento::Condicional), int(LinhaMovimento::Origens)})
        for (int c = 0; c <= 4; ++c)
            mov[linha][c].clear();
}

// Step 19: damage reduction of the race or form and the templates.
void ReducaoDano(const TFicha &f)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    const TPersonagemRegras &r = PersonagemRegras();
    // An assignment, not a merge: the text starts again from the body in use. NiveisModelo merges
    // its rows in later and would lose them if it ran before this.
    e.reducaoDano = Reducao(f.IdForma() > 0 ? r.registroCorpoAlt : r.registroRaca);
    for (const QString *m : {&e.registroModelo, &e.registroModelo2}) {
        const QString rd = Uteis::GetTag(*m, QStringLiteral("RD"));
        if (!rd.isEmpty())
            JuntaReducao(rd, Uteis::GetTag(*m, QStringLiteral("RD_TIPO")));
    }
}

// Step 25: printed ability values and the template rows of the character's level.
void NiveisModelo(const TServicosMontagem &s, const TFicha &f)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    // The second template counts only together with a first one.
    if (e.idModelo.isEmpty())
        return;
    static const char *const nomes[] = {"For", "Des", "Con", "Int", "Sab", "Car"};
    // A missing modifier is 0, not 10: formulas would otherwise see +10.
    for (int i = 0; i < 6; ++i) {
        e.atributosImpressos[i] = f.Inteiro(QStringLiteral("Imprimir"), QLatin1String(nomes[i]), 10);
        // The modifiers are stored under the ability's name with a B in front, such as BFor.
        e.modificadoresImpressos[i] =
            f.Inteiro(QStringLiteral("Imprimir"), QStringLiteral("B") + QLatin1String(nomes[i]), 0);
    }
    // Set by Experiencia, which must have run before.
    const int nivel = PersonagemRegras().nivel;
    const QString dono = Uteis::DonoPersonagem();
    for (const QString &id : {e.idModelo, e.idModelo2}) {
        // An absent second template turns into id 0, which keeps the statement valid.
        const QString idNum = QString::number(Id(id));
        const QString linhas = s.SelectRows(
            QStringLiteral("dados"), QStringLiteral("modelo_dv"), QStringLiteral("RM,RD,RD_TIPO,ID_HSM,QTD_DIA,AQ,QUAL_ESP,COMPLEMENTO"),
            QStringLiteral("ID_MOD = 0") + idNum + QStringLiteral(" and DV_I <= ") + QString::number(nivel) +
                QStringLiteral(" and DV_F >= ") + QString::number(nivel));
        Uteis::RecordReader r(linhas);
        while (r.next()) {
            // The columns are independent, so one row can give resistance, reduction, an ability
            // and a quality at once.
            const QString rm = r.value(u"RM"), rd = r.value(u"RD"), hsm = r.value(u"ID_HSM"), aq = r.value(u"AQ");
            if (!rm.isEmpty())
                Uteis::SetBEN(QStringLiteral("<RM>"), QStringLiteral("1"), QStringLiteral("BF"), QStringLiteral("RES"), rm,
                              QStringLiteral("P"), QStringLiteral("MOD_") + idNum, dono, 0);
            if (!rd.isEmpty())
                JuntaReducao(rd, r.value(u"RD_TIPO"));
            if (!hsm.isEmpty())
                Uteis::AddSpellLikeAbility(QStringLiteral("MOD") + idNum, hsm, r.value(u"QTD_DIA"), QString::number(nivel),
                                           QString(), QString(), QString(), QString(), QString());
            if (!aq.isEmpty())
                Uteis::AddSpecialQuality(QString(), aq, r.value(u"QUAL_ESP"), r.value(u"COMPLEMENTO"), QString(),
                                         QStringLiteral("P"), QString(), QString(), QString(), QString(), QString(),
                                         QString());
        }
    }
}

// Step 17: experience, level, adjustment, highest and effective level.
void Experiencia(const TServicosMontagem &s, TFicha &f, IFormNiveis *niveis)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    TPersonagemRegras &r = PersonagemRegras();
    const TCampanha &c = Campanha();
    const QString idPer = Sessao().vID_PER;
    int nivel = f.Nivel();
    e.nivelSimulado = f.Simulado();
    // In a campaign the total comes from the campaign's settings under the character's id;
    // otherwise the sheet's own value counts.
    int xp = Id(Sessao().vID_CMP) > 0
                 ? Numero(Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("L"), QStringLiteral("XPTotal"), idPer), 0)
                 : f.XP();
    e.ajusteNivel = f.Ajuste();
    if (niveis)
        niveis->SetAjuste(QString::number(e.ajusteNivel));
    // A character without experience in a campaign that starts above level 1 receives the total
    // listed for that level. Sheet, form and settings are updated together and the adjustment is
    // set to 0.
    if (xp == 0 && c.vNivelInicial > 1) {
        xp = Numero(s.LookupName(QStringLiteral("xppo"), QStringLiteral("XP"), QString::number(c.vNivelInicial)), 0);
        nivel = c.vNivelInicial;
        f.SetNivel(nivel);
        e.ajusteNivel = 0;
        if (niveis) {
            niveis->SetNV(QString::number(nivel));
            niveis->SetAjuste(QStringLiteral("0"));
        }
        const QString texto = QString::number(xp);
        // The history entry has the form total, "<I>", date and a closing bar; the running total
        // is stored separately below.
        Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("G"), QStringLiteral("XPs"), idPer,
                        texto + QStringLiteral("<I>") + s.Hoje() + QLatin1Char('|'));
        Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("G"), QStringLiteral("XPTotal"), idPer, texto);
        s.GravaConf();
    }
    if (niveis)
        niveis->SetXP(QString::number(xp));
    // If the experience is worth level 6 and the adjustment is 2, the result is 4. It does not
    // fall below 1.
    const int porXP = std::max(1, Uteis::LevelFromXP(xp) - e.ajusteNivel);
    // The sheet's highest level is a floor: losing experience does not lower it, and the new value
    // is written back.
    e.nivelMaximo = std::max(f.Maximo(), porXP);
    f.SetTexto(QStringLiteral("Niveis"), QStringLiteral("Maximo"), QString::number(e.nivelMaximo));
    // The level is the largest of the sheet's level, 1, the racial hit dice and the highest level,
    // so a creature with 4 racial dice does not load below 4.
    nivel = std::max({nivel, 1, e.dadosVidaRaciais, e.nivelMaximo});
    r.nivel = nivel;

    const bool temSimulado = f.TemSimulado();
    // A simulated level normally counts just when it is stored and lies below the real one.
    e.simulacaoAtiva = temSimulado && e.nivelSimulado < nivel;
    if (c.vNiveisNegativos == 1) {
        // Under this campaign setting a stored simulation applies whatever its value, and the
        // difference goes to the form instead of the modifiers: 5 against 8 shows -3 and the shift
        // stays 0.
        e.simulacaoAtiva = temSimulado;
        if (niveis)
            niveis->SetDvTmp(e.simulacaoAtiva ? QString::number(e.nivelSimulado - nivel) : QStringLiteral("0"));
        e.deslocamentoNegativo = 0;
    } else {
        // Only while negative levels apply: a sheet without Simulado reads 1, which
        // would otherwise pull every character above level 1 down.
        e.deslocamentoNegativo = e.simulacaoAtiva ? std::min(0, e.nivelSimulado - nivel) : 0;
    }
    // With simulated level 5 at real level 8 this is 5, while r.nivel stays 8 and still sizes the
    // tables.
    e.nivelEfetivo = e.simulacaoAtiva ? e.nivelSimulado : std::max(nivel, e.dadosVidaRaciais);
    if (niveis)
        niveis->SetNEP(QString::number(e.nivelEfetivo + e.ajusteNivel));
}

// Step 21: the class taken at every level.
void TabelaNiveis(const TFicha &f)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    const int nivel = PersonagemRegras().nivel;
    // Row 0 holds titles, hence the extra row. Levels above the current one are cut off and new
    // rows are padded so the column indexes below exist.
    e.niveis.resize(nivel + 1);
    for (QStringList &linha : e.niveis)
        while (linha.size() < ColNivel::Colunas)
            linha.append(QString());
    e.niveis[0] = {QString(), QStringLiteral("DV"), QStringLiteral("NV"), QStringLiteral("Classe"), QStringLiteral("PV")};
    for (int n = 1; n <= nivel; ++n) {
        // Each level is one text with cells for class id, class level, class name and hit points,
        // in this order.
        const QStringList c = RegistroNivel::Celulas(f.Texto(QStringLiteral("Niveis"), RegistroNivel::Chave(n)));
        QStringList &linha = e.niveis[n];
        linha[ColNivel::IdClasse] = c[0];
        linha[ColNivel::Nivel] = QString::number(n);
        linha[ColNivel::NivelClasse] = c[1];
        linha[ColNivel::Classe] = c[2];
        linha[ColNivel::PV] = c[3];
        // Ends as the class of the highest level that has one; levels without a chosen class do
        // not erase it.
        if (TemDigito(c[0]))
            e.ultimaClasse = c[0];
    }
}

// Step 22: the three stored ability sets into the levels form.
void Atributos(const TFicha &f, IFormNiveis *niveis)
{
    // These values go to the form alone, so without one there is nothing to do.
    if (!niveis)
        return;
    const bool compra = Campanha().vAtrPDJ == QString::fromUtf8(CompraPontos);
    const QString iniciais = f.Texto(QStringLiteral("Niveis"), QStringLiteral("Atributos_Iniciais"));
    // Stored scores come first. Without them a point-buy campaign starts with six eights, and in
    // the remaining case the cells are blank and the form shows its dice roll.
    if (TemDigito(iniciais)) {
        niveis->SetIniciais(Celulas(iniciais, 6));
        // The points spent are counted from the scores, so this has to come after SetIniciais.
        if (compra)
            niveis->RecontaPontos();
    } else if (compra) {
        niveis->SetIniciais(QStringList(6, QStringLiteral("8")));
    } else {
        niveis->SetIniciais(QStringList(6));
        niveis->MostraSorteio();
    }
    const QString perm = f.Texto(QStringLiteral("Niveis"), QStringLiteral("Atributos_Permantes"));
    // A blank text leaves the form's values as they are, for this set and for the one gained by
    // level below.
    if (!perm.trimmed().isEmpty())
        niveis->SetPermanentes(Celulas(perm, 6));
    const QString permNiv = f.Texto(QStringLiteral("Niveis"), QStringLiteral("Atributos_Perm_Niv"));
    if (!permNiv.trimmed().isEmpty())
        niveis->SetPermNivel(Celulas(permNiv, 6));
}

// Step 23: the skill table, from the sheet or, for a character without stored skills,
// from the campaign's sources.
void Pericias(const TServicosMontagem &s, const TFicha &f)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    int num = f.NumPRC();
    const QString fontes = Uteis::ListaInteiros(Campanha().vFontes);
    // Without chosen sources the skills of source 1 are used.
    const QString criterio = fontes.isEmpty() ? QStringLiteral("ID_FON = 1")
                                              : QStringLiteral("ID_FON in (") + fontes + QLatin1Char(')');
    QStringList nomes = s.ListRows(QStringLiteral("pericias"), QStringLiteral("PERICIA"), criterio)
                            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    // A stored count under 45 is not used; the list decides instead, plus one for the title row.
    if (num < 45)
        num = int(nomes.size()) + 1;
    // Four leading cells and two for each level: level 3 needs 10. Shorter rows are padded, as the
    // loops below write by index.
    const int celulas = 2 * PersonagemRegras().nivel + 4;
    e.pericias.resize(std::max(num, 1));
    for (QStringList &linha : e.pericias)
        while (linha.size() < celulas)
            linha.append(QString());
    // The first skill record decides for the whole table: if it is blank, the rows are built from
    // the list of names.
    const bool guardadas = !f.Texto(QStringLiteral("Perícias"), RegistroPericia::Chave(1)).trimmed().isEmpty();
    for (int n = 1; n < num; ++n) {
        QStringList &linha = e.pericias[n];
        if (guardadas) {
            QString resto = f.Texto(QStringLiteral("Perícias"), RegistroPericia::Chave(n));
            int soma = 0;
            for (int i = 0; i < celulas; ++i) {
                const qsizetype p = resto.indexOf(QLatin1Char('|'));
                // A cell counts just when a bar closes it; text after the last bar is ignored and
                // the remaining cells become empty.
                linha[i] = p < 0 ? QString() : resto.left(p);
                if (p >= 0)
                    resto.remove(0, p + 1);
                // The rank total is summed again from the level cells and replaces the stored one.
                if (i >= ColPericia::PrimeiroNivel)
                    soma += Numero(linha[i], 0);
            }
            linha[ColPericia::Graduacoes] = QString::number(soma);
        } else {
            // Rows beyond the list of names stay blank, with no id, so later steps can skip them.
            const QString nome = n - 1 < nomes.size() ? nomes[n - 1].trimmed() : QString();
            // The row may still hold cells of the previous load, ranks by level included.
            for (QString &cel : linha)
                cel.clear();
            linha[ColPericia::Id] = nome.isEmpty() ? QString()
                                                   : QString::number(s.LookupID(QStringLiteral("pericias"),
                                                                                QStringLiteral("PERICIA"), nome));
            linha[ColPericia::Nome] = nome;
            linha[ColPericia::Graduacoes] = QStringLiteral("0");
        }
    }
}

// Remembers across calls whose state is in memory. It starts at 0, which Montar refuses as a
// character id, so the first load always begins from a cleared state.
qint64 &UltimoCarregado()
{
    static qint64 id = 0;
    return id;
}

}

// Returns empty text on success and the server's message otherwise. Session and settings change
// after the server has agreed, so a refusal leaves them untouched.
QString Junta(const TServicosMontagem &s, int pergunta, qint64 idConvite, const QString &idCmp)
{
    TSessao &ss = Sessao();
    try {
        s.EntrarCampanha(idConvite, ss.vID_PER);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    const QString cmp = idCmp.trimmed();
    if (pergunta == 135)
        ss.vID_CMP = cmp.isEmpty() ? QStringLiteral("0") : cmp;
    else
        ss.vID_CMP = idCmp;
    // Comes after the session id is set, so the entry goes to the log of the campaign just joined.
    s.LogCampaign(ss.vID_CMP, ss.vUsuario, EstadoPersonagem().PerNome,
                  pergunta == 135 ? QStringLiteral("Entrou da Campanha e associou o personagem")
                                  : QStringLiteral("Associou seu Personagem"));
    // The house rules are the new campaign's from now on.
    s.LerConf();
    return QString();
}

// Returns exactly n cells for n of 1 or more. The last one takes the rest of the text, bars
// included, and too few bars leave gaps before it: "8|10" with n = 4 gives 8, two empty cells and
// 10.
QStringList Celulas(QString texto, int n)
{
    QStringList c;
    for (int i = 0; i < n - 1; ++i) {
        const qsizetype p = texto.indexOf(QLatin1Char('|'));
        if (p < 0) {
            c.append(QString());
            continue;
        }
        c.append(texto.left(p));
        texto.remove(0, p + 1);
    }
    c.append(texto);
    return c;
}

// An empty field yields -99, which keeps "nothing stored" apart from a stored 0; text that is not
// a number reads 0.
int PontosVidaRegistro(const QString &pv)
{
    if (pv.isEmpty())
        return -99;
    return Numero(pv, 0);
}

// Binds the service slots to the program's own functions. The loading steps call the slots, so
// another set of callables can be passed to Montar instead.
TServicosMontagem ServicosPadrao()
{
    TServicosMontagem s;
    s.SelectRows = [](const QString &banco, const QString &tabela, const QString &campos, const QString &condicao) {
        return Uteis::SelectRows(banco, tabela, campos, condicao, QString());
    };
    s.ListRows = [](const QString &tabela, const QString &campo, const QString &criterio) {
        // Names only, each followed by ",": the plain form carries ids and "|".
        return Uteis::ListRows(QStringLiteral("dados"), tabela, campo, criterio, true);
    };
    s.LookupID = [](const QString &tabela, const QString &campo, const QString &valor) {
        return Uteis::LookupID(QStringLiteral("dados"), tabela, campo, valor);
    };
    s.LookupName = [](const QString &tabela, const QString &campo, const QString &id) {
        return Uteis::LookupName(QStringLiteral("dados"), tabela, campo, id);
    };
    s.ExecDD = [](const QString &sql) { return Uteis::Modulo()->ExecDD(sql); };
    s.LerPer = [](const QString &id) { return Uteis::LerPer(id); };
    s.LerConf = [] { Uteis::LerConf(); };
    s.GravaConf = [] { return Uteis::GravaConf(); };
    s.GravaConfigLocal = [](const QString &secao, const QString &chave, const QString &valor) {
        Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), secao, chave, valor);
    };
    // Experiencia puts this date into the experience history, so the format is part of the stored
    // data.
    s.Hoje = [] { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); };
    // An exception thrown by this call is caught in Junta and becomes its error text.
    s.EntrarCampanha = [](qint64 idConvite, const QString &idPer) {
        Uteis::ServerCall(QStringLiteral("EntrarCampanha"), QJsonArray{QString::number(idConvite), idPer, QString()});
    };
    s.LogCampaign = [](const QString &idCmp, const QString &usuario, const QString &personagem,
                       const QString &texto) { Uteis::LogCampaign(idCmp, usuario, personagem, texto); };
    return s;
}

// Returns an error text when the character cannot be opened or read, otherwise the stage to
// continue with. Until the sheet has been read nothing but the session's campaign id is changed,
// and that is restored on failure.
TResultadoMontagem Montar(const TServicosMontagem &s, IFormMontagem *form, IFormNiveis *niveis)
{
    Uteis::Trace(QStringLiteral("TFrmCamPer.Montar"));
    TResultadoMontagem res;
    TSessao &ss = Sessao();

    // The record is read first: a character the caller may not open, or one the server
    // hides, must leave the state, the benefit rows and the sheet store as they were.
    const qint64 idPer = Id(ss.vID_PER);
    const QString registro =
        idPer > 0 ? s.SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                 QStringLiteral("ID,ID_USU,ID_CMP,NOME,TP,PV,RESUMO,ANOTACOES"), QStringLiteral("ID = 0") + QString::number(idPer))
                  : QString();
    if (Uteis::RecordCount(registro) < 1 || !PodeAbrir(s, registro)) {
        // A missing record and a refused one give the same message.
        res.erro = QString::fromUtf8(SemAcesso);
        return res;
    }

    // Step 5 comes first: a sheet that cannot be read must not leave a half-built
    // character behind. The sheet reader needs the campaign id of step 4.
    const QString cmp = Uteis::GetTag(registro, QStringLiteral("ID_CMP")).trimmed();
    const QString cmpAntes = ss.vID_CMP;
    ss.vID_CMP = cmp.isEmpty() ? QStringLiteral("0") : cmp;
    if (!s.LerPer(QString::number(idPer))) {
        // The sheet was not read, so the session returns to the campaign it had before.
        ss.vID_CMP = cmpAntes;
        res.erro = QString::fromUtf8(FichaIlegivel);
        return res;
    }

    // Another character starts from the cleared state; a reload keeps what it keeps.
    if (UltimoCarregado() != idPer) {
        Uteis::LimpaEstadoPersonagem();
        // Recorded together with the clearing, so the next load of the same character counts as a
        // reload.
        UltimoCarregado() = idPer;
    }

    TEstadoPersonagem &e = EstadoPersonagem();
    TEstadoBeneficios &b = EstadoBeneficios();
    // The spell-like abilities and qualities stored below are the sheet's.
    struct Atuante {
        // Remembers the acting owner and puts it back in the destructor, so it is restored however
        // Montar is left, an exception included.
        QString antes = Uteis::DonoAtuante();
        Atuante() { Uteis::DonoAtuante() = QStringLiteral("Ficha"); }
        ~Atuante() { Uteis::DonoAtuante() = antes; }
    } atuante;

    // Step 2.
    e.simulacaoAtiva = false;
    e.itemFuria = false;
    e.recarregarMagias = true;
    e.recarregarIdentidade = true;
    e.recarregarNiveis = true;
    // Also makes the manoeuvres step print synergies and spells, which it skips on an unaltered
    // sheet.
    e.fichaAlterada = true;
    if (form)
        form->RecarregarIdentidade();
    const QString dono = Uteis::DonoPersonagem();
    // The hit points from benefits start at zero because the benefit rows behind them are deleted
    // next.
    b.pv.PV_BF = 0;

    // Step 3: the owner's old benefit rows go before any are stored again.
    if (!s.ExecDD(QStringLiteral("Delete from beneficios Where ID_PM = ") + Uteis::QuotedStr(dono)))
        Uteis::AppendError(QStringLiteral("TFrmCamPer.Montar - beneficios de ") + dono);

    // Steps 4 and 5 (the campaign id and the sheet were read above).
    e.registroPersonagem = registro;
    // Created once the sheet has been read; the later steps take their sheet values from this
    // object.
    TFicha f;

    // Step 6.
    e.PerNome = Uteis::GetTag(registro, QStringLiteral("NOME"));
    // The forms that caption the open character (actions, sending) read it from the session.
    ss.vNomePer = e.PerNome;
    if (form)
        form->SetTitulo(QStringLiteral("Tavro       (") + ss.vVersao + QStringLiteral(")       ") + e.PerNome);
    const QString tp = Uteis::GetTag(registro, QStringLiteral("TP")).trimmed();
    // With a start parameter both flags below are set, whatever the record's TP says.
    const bool linhaComando = !ss.vParamPer.isEmpty();
    ss.vPDJ = tp == QLatin1String("PDJ") || linhaComando;
    e.naoJogador = tp == QLatin1String("PDM") || linhaComando;
    b.pv.PV_ATU = PontosVidaRegistro(Uteis::GetTag(registro, QStringLiteral("PV")));

    // Step 7.
    Uteis::ProcAtual() = QStringLiteral("Recupera PV_ATU do Banco PV_MAX=%1 PV_ATU=%2 PV_TMP=%3 PV_DD=%4 PV_BF=%5 "
                                        "PV_CON=%6 PV_DN=%7")
                             .arg(b.pv.PV_MAX)
                             .arg(b.pv.PV_ATU)
                             .arg(b.pv.PV_TMP)
                             .arg(b.pv.PV_DD)
                             .arg(b.pv.PV_BF)
                             .arg(b.pv.PV_CON)
                             .arg(b.pv.PV_DN);
    Uteis::TraceProc();

    // Steps 8 to 10.
    ResetaTabelas(form, niveis);
    Convite(s, form);
    // Experiencia, Atributos and Pericias depend on the campaign's settings, so these are read
    // again before them, for the campaign id set above.
    s.LerConf();

    // Steps 11 to 14.
    Raca(s, f);
    Idade(s, f);
    Modelos(s, f);
    Deslocamentos();

    // Step 15.
    if (form)
        form->SetTopo(QLatin1Char('(') + QString::number(idPer) + QStringLiteral(") ") + e.PerNome);

    // Step 16.
    e.dominios = f.Dominios().join(QLatin1Char(','));
    e.divindade = f.Texto(QStringLiteral("Persona"), QStringLiteral("Divindade"));
    // Rebuilt from the two sheet keys. Names are turned into ids and inserted in order; an empty
    // key adds nothing.
    e.organizacoes.clear();
    for (const QString &chave : {QStringLiteral("Organização"), QStringLiteral("Organização2")}) {
        const QString nome = f.Texto(QStringLiteral("Persona"), chave);
        if (!nome.isEmpty())
            e.organizacoes = Uteis::ListInsertSorted(
                QString::number(s.LookupID(QStringLiteral("listas"), QStringLiteral("NOME"), nome)), e.organizacoes);
    }
    e.PFE = f.Pontos(QStringLiteral("PFE"));
    e.PDA = f.Pontos(QStringLiteral("PDA"));
    e.MAC = f.Pontos(QStringLiteral("MAC"));
    e.DEP = f.Pontos(QStringLiteral("DEP"));
    e.LID = f.Pontos(QStringLiteral("LID"));

    // Steps 17 and 18.
    Experiencia(s, f, niveis);
    // Kept as the sheet's number; the manoeuvres step derives its size record from it.
    PersonagemRegras().tamanho = f.Tamanho();
    ReducaoDano(f);

    // Step 20: a number outside 0..2 leaves the word as it was.
    static const char *const lei[] = {"Leal", "Neutro", "Caótico"};
    static const char *const moral[] = {"Bom", "Neutro", "Mau"};
    // A missing value reads 1, the middle word "Neutro", on both axes.
    const int t1 = f.Inteiro(QStringLiteral("Persona"), QStringLiteral("Tendencia1"), 1);
    const int t2 = f.Inteiro(QStringLiteral("Persona"), QStringLiteral("Tendencia2"), 1);
    if (t1 >= 0 && t1 <= 2)
        e.tendenciaLei = QString::fromUtf8(lei[t1]);
    if (t2 >= 0 && t2 <= 2)
        e.tendenciaMoral = QString::fromUtf8(moral[t2]);

    // Steps 21 to 24.
    TabelaNiveis(f);
    Atributos(f, niveis);
    Pericias(s, f);
    // Without a race the stage is 8, otherwise 2.
    res.estagio = e.idRaca.isEmpty() ? 8 : 2;
    // Runs after Experiencia, whose level selects the rows, and after ReducaoDano, whose text it
    // extends.
    NiveisModelo(s, f);

    Uteis::Trace(QStringLiteral("TFrmCamPer.Montar_End"));
    return res;
}

}

/*
 * Gives the open character a new race. Aplica reads the race row through the rules service, writes
 * it into the shared character and rules state and into the sheet, and returns what the page's own
 * boxes should show. The steps depend on their order: the former race's name and label are kept
 * before being overwritten, racial hit dice may raise the experience before the levels are worked
 * out, and the former race's rows are cleared after the new ones are in place. The database
 * methods turn a failed query into an empty text.
 */
#include "AplicaRaca.h"

#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "Experiencia.h"
#include "IBancoRegras.h"
#include "IdadeInicial.h"
#include "LeituraRegras.h"
#include "Numeros.h"
#include "RacasCampanha.h"
#include "RegistrosFicha.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"

#include <algorithm>
#include <cmath>

namespace {

// The sheet section of the level rows and, outside a campaign, of the experience.
const QString kNiveis = QStringLiteral("Niveis");

// The 32 columns the apply reads; the engine reads the whole row when it assembles.
const char *const kColunasRaca =
    "AJUSTENIVEL, ALCANCE, BIPEDE, CA_MATURAL, CARISMA, CONSTITUICAO, DESL_ESCALA, DESL_NADO, DESL_TERRA, "
    "DESL_VOO, DESTREZA, DV, ESPACO, FORCA, ID, ID_CLA, ID_MON, ID_RAC_OR, INTELIGENCIA, QTD_DV, RACA, RACIAL, "
    "RD, RD_TIPO, RM, SABEDORIA, SUBTIPO, TAMANHO, TENDENCIA1, TENDENCIA2, TIPO, TIPO_VOO";

// `liga` binds the parameters between preparing and reading. An Sql::Erro from any of the three
// steps is recorded and answered with an empty text, so it never reaches the caller.
QString Consulta(const QString &sql, const std::function<void(Sql::Comando &)> &liga)
{
    try {
        Sql::Comando q = Regras::Banco().Prepara(sql);
        liga(q);
        return Regras::Registros(q);
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("Racas: "), e);
        return QString();
    }
}

QString Tag(const QString &registro, const char *campo)
{
    return Uteis::GetTag(registro, QLatin1String(campo));
}

// `padrao` stands in for an empty text or one that is no whole number.
int Inteiro(const QString &texto, int padrao)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : padrao;
}

// A stored real with a point or a comma; unreadable counts as `padrao`.
double Real(const QString &texto, double padrao)
{
    bool ok = false;
    // "1,75" reads as 1.75; the replacement works on a copy because it changes the string in
    // place.
    const double d = QString(texto.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? d : padrao;
}

QString Le(IniStore &s, const QString &secao, const QString &chave)
{
    return Uteis::MemIniOp(s, QStringLiteral("L"), secao, chave);
}

void Grava(IniStore &s, const QString &secao, const QString &chave, const QString &valor)
{
    Uteis::MemIniOp(s, QStringLiteral("G"), secao, chave, valor);
}

// A log made of a single "I" entry. Written over the stored log, it makes the log agree with the
// total set beside it.
QString EntradaInicial(int xp, const QString &hoje)
{
    return LogXP::Codifica({TEntradaXP{QString::number(xp), QLatin1Char('I'), hoje}});
}

}

QString TRegrasRacaBanco::Registro(const QString &nome)
{
    return Consulta(QStringLiteral("SELECT ") + QLatin1String(kColunasRaca) +
                        QStringLiteral(" FROM vracas WHERE RACA = ? LIMIT 1"),
                    [&](Sql::Comando &q) { q.bind(1, nome); });
}

QString TRegrasRacaBanco::Medidas(const QString &idRaca)
{
    return Consulta(QStringLiteral("SELECT ALTURA, ALTURAF, PESO, PESOF, ADULTO, VELHO, IDADE_INICIAL FROM raca "
                                   "WHERE ID = ? LIMIT 1"),
                    [&](Sql::Comando &q) { q.bindId(1, idRaca); });
}

int TRegrasRacaBanco::ColunaIdade(const QString &idClasse)
{
    return IdadeInicial::Coluna(idClasse);
}

// The experience that level `nivel` needs; Aplica reads an empty answer as 0, which raises
// nothing.
QString TRegrasRacaBanco::LimiarXP(int nivel)
{
    return Tag(Consulta(QStringLiteral("SELECT XP FROM xppo WHERE ID = ? LIMIT 1"),
                        [&](Sql::Comando &q) { q.bind(1, nivel); }),
               "XP");
}

// One row for each feat, id first and type second, the positions Aplica reads. The order by ID
// settles which ones stay when `maximo` cuts the list.
Tabela TRegrasRacaBanco::TalentosCriatura(const QString &idMonstro, int maximo)
{
    const QString r = Consulta(QStringLiteral("SELECT ID_TAL, TIPO FROM monstro_tal WHERE ID_MON = ? ORDER BY ID LIMIT ?"),
                               [&](Sql::Comando &q) {
                                   q.bindId(1, idMonstro);
                                   q.bind(2, maximo);
                               });
    Tabela t;
    Uteis::RecordReader leitor(r);
    while (leitor.next())
        t.append({leitor.value(u"ID_TAL"), leitor.value(u"TIPO")});
    return t;
}

QString TRegrasRacaBanco::NomeTalento(const QString &idTalento)
{
    return Uteis::FeatLookup(idTalento, QStringLiteral("TALENTO"), QString());
}

namespace Racas {

QString Condicao(const QString &fontes, int racTP, const QString &nep, const QString &banidas)
{
    return RacasCampanha::Condicao(fontes, racTP, nep, banidas);
}

// Type "Fada" and race "Ninfa" give "Fada - Ninfa". Aplica uses this label to recognise an
// unchanged race and to find the former race's level rows.
QString Rotulo(const QString &tipo, const QString &raca)
{
    return tipo + QStringLiteral(" - ") + raca;
}

// An empty choice returns the default result with nothing touched. s.regras must be set for any
// other choice, and s.ficha whenever level rows are written.
TResultadoRaca Aplica(const TPaginaRaca &p, const TServicosRaca &s)
{
    TResultadoRaca r;
    if (p.escolhida.isEmpty())
        return r;
    TEstadoPersonagem &e = EstadoPersonagem();
    TPersonagemRegras &pr = PersonagemRegras();
    const QString reg = s.regras->Registro(p.escolhida);
    // Built before the state changes; the clean-up of the former race's rows near the end still
    // needs it.
    const QString rotuloAntigo = Rotulo(e.tipoCriatura, e.nomeRaca);
    // Type and name are compared together, so the same name under another type is applied as a new
    // race.
    if (Rotulo(Tag(reg, "TIPO"), p.escolhida) == rotuloAntigo) {
        r.estado = TResultadoRaca::Mesma;
        return r;
    }
    r.estado = TResultadoRaca::Aplicada;
    const QString nomeAntigo = e.nomeRaca;

    // Race values.
    pr.registroRaca = reg;
    e.nomeRaca = p.escolhida;
    // A missing, unreadable or negative count means no racial hit dice.
    const int qtdDV = std::max(0, Inteiro(Tag(reg, "QTD_DV"), 0));
    e.dadosVidaRaciais = qtdDV;
    e.idRaca = Tag(reg, "ID");
    e.idMonstroRaca = Tag(reg, "ID_MON");
    e.tipoCriatura = Tag(reg, "TIPO");
    e.subtiposCriatura = Tag(reg, "SUBTIPO");
    r.tamanho = Tag(reg, "TAMANHO").trimmed();

    // Starting age, height and weight: only what the user left empty is drawn.
    const QString m = s.regras->Medidas(e.idRaca);
    // A measure that cannot be read counts as 1.
    const auto medida = [&](const char *campo) { return Real(Tag(m, campo), 1); };
    // Without a die roller the draw adds 0, which leaves the minimum height or weight.
    const auto rola = [&](int faixa) { return s.RollDie ? s.RollDie(faixa) : 0; };
    // A new character starts as a young adult of its race (by the class of its first
    // level when it has one), never at an age that brings middle-age penalties.
    // A new character's page holds 0 until an age is drawn: no one is 0 years old.
    if (p.idade.trimmed().toInt() <= 0) {
        // Taken now because racial hit dice write their own class into row 1 further down.
        const QString classe = e.niveis.size() > 1 ? e.niveis[1].value(ColNivel::IdClasse) : QString();
        r.idade = QString::number(IdadeInicial::Rola(int(medida("ADULTO")), Tag(m, "IDADE_INICIAL"),
                                                     s.regras->ColunaIdade(classe), s.RollDie));
    }
    if (p.altura.trimmed().isEmpty()) {
        // Heights are drawn in hundredths: from 150 to 190 the die has 40 faces, and a roll of 12
        // gives 162, that is 1.62.
        const int min = int(std::lround(medida("ALTURA"))), max = int(std::lround(medida("ALTURAF")));
        r.altura = Uteis::FormatDecimal(QString(), QStringLiteral("V"), (min + rola(max - min)) / 100.0);
    }
    if (p.peso.trimmed().isEmpty()) {
        // Weights are scaled by 100 first, so the draw keeps two decimals: 45.5 to 60 becomes 4550
        // to 6000, and a roll of 725 gives 52.75.
        const int min = int(std::lround(medida("PESO") * 100)), max = int(std::lround(medida("PESOF") * 100));
        r.peso = Uteis::FormatDecimal(QString(), QStringLiteral("V"), (min + rola(max - min)) / 100.0);
    }
    // The race's alignment fills only a part the page does not have yet.
    if (!p.tendencia1)
        r.tendencia1 = Tag(reg, "TENDENCIA1").trimmed();
    if (!p.tendencia2)
        r.tendencia2 = Tag(reg, "TENDENCIA2").trimmed();

    // Movement: the race row; burrowing stays as it was.
    while (pr.movimento.size() < LinhaMovimento::Linhas)
        pr.movimento.append(QStringList());
    // The reference is taken after the rows are appended, since growing the list could move them.
    QStringList &mov = pr.movimento[LinhaMovimento::Raca];
    while (mov.size() < LinhaMovimento::Colunas)
        mov.append(QString());
    mov[0] = Tag(reg, "DESL_TERRA");
    mov[1] = Tag(reg, "DESL_NADO");
    mov[2] = Tag(reg, "DESL_ESCALA");
    mov[3] = Tag(reg, "DESL_VOO");
    mov[4] = Tag(reg, "TIPO_VOO");

    // Only the race's part is replaced in the page's adjustments; with a permanent form active,
    // Total uses the form's and leaves the race's out.
    TFontesAjuste fontes = p.ajuste;
    fontes.raca = Tag(reg, "AJUSTENIVEL");
    const int total = AjusteNivel::Total(fontes);
    e.ajusteNivel = total;
    int xp = Inteiro(p.xp, 0);

    // Racial hit dice: the first level rows, their sheet keys and the experience they need.
    if (qtdDV > 0) {
        if (e.niveis.isEmpty())
            e.niveis.append(QStringList());
        // Row 0 holds the headings, so level i sits at index i and the table needs pr.nivel + 1
        // rows.
        e.niveis[0] = {QString(), QStringLiteral("DV"), QStringLiteral("NV"), QStringLiteral("Classe"),
                       QStringLiteral("PV")};
        // The level is only ever raised here; a character already above the racial hit dice keeps
        // its own.
        if (pr.nivel < qtdDV)
            pr.nivel = qtdDV;
        if (e.niveis.size() < pr.nivel + 1)
            e.niveis.resize(pr.nivel + 1);
        // Every row is padded to full width, because the writes below index the columns directly.
        for (QStringList &l : e.niveis)
            while (l.size() < ColNivel::Colunas)
                l.append(QString());
        // The skill rows need cells for the level that may just have been raised; row 0 is left as
        // it is.
        const int celulas = RegistroPericia::Celulas(pr.nivel);
        for (int i = 1; i < e.pericias.size(); ++i)
            while (e.pericias[i].size() < celulas)
                e.pericias[i].append(QString());
        const QString idCla = Tag(reg, "ID_CLA");
        // The first hit die is worth its full value: a DV of "d8" gives 8 points in row 1.
        const QString pv = Uteis::DigitsOnly(Tag(reg, "DV"));
        for (int i = 1; i <= qtdDV; ++i) {
            QStringList &l = e.niveis[i];
            l[ColNivel::IdClasse] = idCla;
            l[ColNivel::Nivel] = QString::number(i);
            l[ColNivel::NivelClasse] = QString::number(i);
            l[ColNivel::Classe] = Rotulo(e.tipoCriatura, e.nomeRaca);
            if (i == 1)
                l[ColNivel::PV] = pv;
            // The sheet keeps the race name alone, while the row in memory shows type and race.
            // The clean-up below therefore compares with both.
            Grava(*s.ficha, kNiveis, RegistroNivel::Chave(i),
                  RegistroNivel::Texto({idCla, QString(), QString::number(i), e.nomeRaca, i == 1 ? pv : QString()}));
        }
        const int limiar = Inteiro(s.regras->LimiarXP(qtdDV), 0);
        const QString hoje = s.Hoje ? s.Hoje() : QString();
        if (!s.campanha) {
            // Experience is raised to the threshold, never lowered. With a threshold of 3000, a
            // stored 1000 becomes 3000 and its log restarts with one entry; a stored 4500 stays,
            // and r.xp is left unset.
            if (Inteiro(Le(*s.ficha, kNiveis, QStringLiteral("XP")), 0) < limiar) {
                Grava(*s.ficha, kNiveis, QStringLiteral("XPs"), EntradaInicial(limiar, hoje));
                Grava(*s.ficha, kNiveis, QStringLiteral("XP"), QString::number(limiar));
                r.xp = QString::number(limiar);
            }
        } else if (s.conf) {
            // Fresh from the server, so only this character's two keys travel.
            if (s.LerConf)
                s.LerConf();
            // The campaign keeps experience by character id, so the same rule works on the key
            // s.idPer instead of the sheet.
            if (Inteiro(Le(*s.conf, QStringLiteral("XPTotal"), s.idPer), 0) < limiar) {
                Grava(*s.conf, QStringLiteral("XPs"), s.idPer, EntradaInicial(limiar, hoje));
                Grava(*s.conf, QStringLiteral("XPTotal"), s.idPer, QString::number(limiar));
                r.xp = QString::number(limiar);
                // A missing or failed save is reported in r.erro and does not stop the rest of the
                // race from being applied.
                if (!s.GravaConf || !s.GravaConf())
                    r.erro = QString::fromUtf8("A experiência da raça não foi gravada na campanha. Tente novamente.");
            }
        }
        // The levels below must count the raised experience, not what the page still shows.
        if (r.xp)
            xp = limiar;
    }
    r.niveis = AjusteNivel::Niveis(xp, total);
    // Racial hit dice take precedence over the level computed from experience: with 2 of them the
    // box gets "2".
    r.nv = QString::number(qtdDV > 0 ? qtdDV : r.niveis.nivel);

    // The former race's hit-die rows lose their class, in memory and in the sheet, so the
    // next assembly does not bring them back; their hit points stay. A row shows the
    // label while the race is new and the race name alone once assembled.
    const int linhas = std::min<int>(pr.nivel, int(e.niveis.size()) - 1);
    for (int i = 1; i <= linhas; ++i) {
        QStringList &l = e.niveis[i];
        const QString classe = l.value(ColNivel::Classe);
        // Rows just written carry the new label, which differs from the old one, so they are kept.
        // The check for an empty former name matters for a first race: without it, rows with no
        // class would match the empty name and be rewritten.
        if (classe != rotuloAntigo && (nomeAntigo.isEmpty() || classe != nomeAntigo))
            continue;
        // A match means the row reaches the class column, so indexing is within range even where
        // rows were not padded.
        l[ColNivel::IdClasse].clear();
        l[ColNivel::Classe].clear();
        Grava(*s.ficha, kNiveis, RegistroNivel::Chave(i), RegistroNivel::Texto(l));
    }

    // The race's feats.
    QStringList titulos{QStringLiteral("ID_TAL"), QStringLiteral("Origem"), QStringLiteral("Talentos ou Habilidades"),
                        QStringLiteral("Tipo")};
    while (titulos.size() < ColTalento::Colunas)
        titulos.append(QString());
    // The whole feat table is replaced: rows from before do not survive a change of race, only the
    // headings do.
    e.talentos = {titulos};
    const auto linha = [&](const QString &id, const QString &origem, const QString &texto, const QString &tipo) {
        QStringList l(ColTalento::Colunas);
        l[ColTalento::Id] = id;
        l[ColTalento::Origem] = origem;
        l[ColTalento::Texto] = texto;
        l[ColTalento::Tipo] = tipo;
        e.talentos.append(l);
    };
    // A human gets one extra-feat row without an id. Other creatures get their listed feats, up to
    // MaxTalentos, with the race as origin; a blank creature id leaves just the headings.
    if (e.idMonstroRaca.trimmed() == QLatin1String(Humano)) {
        linha(QString(), QStringLiteral("Humano"), QStringLiteral("Talento Adicional"), QString());
    } else if (!e.idMonstroRaca.trimmed().isEmpty()) {
        for (const QStringList &t : s.regras->TalentosCriatura(e.idMonstroRaca, MaxTalentos))
            linha(t.value(0), e.nomeRaca, s.regras->NomeTalento(t.value(0)), t.value(1));
    }
    return r;
}

}

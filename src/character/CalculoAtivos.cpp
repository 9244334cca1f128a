/*
 * Recomputes the open character's derived figures in one ordered run. Calcular fills a
 * TExecucaoAtivos and hands it from step to step, while the steps also read and write the shared
 * character, rules and benefit state. Later steps rely on earlier ones: the load found with the
 * abilities decides the Dexterity cap and the speed bonus, and the capped modifier feeds the
 * initiative. Steps 1 to 8 share one benefit batch; 9 and 10 run after it through a replaceable
 * object. Along the way sheet fields are filled and a tagged summary grows in the run.
 */
#include "CalculoAtivos.h"

#include "Beneficio.h"
#include "Beneficios.h"
#include "CalculoDefesas.h"
#include "CargaItens.h"
#include "Campanha.h"
#include "Consulta.h"
#include "DestrezaCA.h"
#include "EstadoPersonagem.h"
#include "Ficha.h"
#include "IBancoRegras.h"
#include "LinhaRegras.h"
#include "MontaItens.h"
#include "IFormNiveis.h"
#include "LeituraRegras.h"
#include "Listas.h"
#include "Numeros.h"
#include "RecordText.h"
#include "Sessao.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "TextosRegras.h"
#include "Texto.h"
#include "Trace.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <optional>

namespace CalculoAtivos {

namespace {

// Set and cleared only by the guard inside Calcular, so it covers steps 9 and 10 as well.
bool g_emCurso = false;

// Default final steps: each forwards to the function installed in its hook, and an empty hook
// makes the step do nothing.
class TPassosGanchos : public IPassosFinais {
public:
    void Passo9(TExecucaoAtivos &run) override
    {
        if (GanchoPasso9())
            GanchoPasso9()(run);
    }
    void Passo10(TExecucaoAtivos &run) override
    {
        if (GanchoPasso10())
            GanchoPasso10()(run);
    }
};

// What the last ledger load computed: its carried weight and the held item ids.
class TEquipamentoEstado : public IEquipamentoAtivos {
public:
    double PesoCarregado() const override { return CargaAtual().carregado; }
    QString ItensCarregados() const override { return EstadoPersonagem().PerAllItm; }
};

using CalculoPersonagem::Inteiro;
using CalculoPersonagem::InteiroOu;
using CalculoPersonagem::Registro;

template <typename Liga>
Registro Linha(const QString &sql, Liga liga)
{
    return CalculoPersonagem::Linha(QStringLiteral("CalculoAtivos"), sql, liga);
}

// Cells and rules columns may carry a decimal comma ("4,5").
double RealOu(const QString &texto, double padrao)
{
    // Works on a copy with commas turned into dots, so "4,5" gives 4.5. Empty text gives the
    // default, and so does "1.234,5", which ends up with two dots.
    bool ok = false;
    const double v = QString(texto).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? v : padrao;
}

bool NaLista(const QString &item, const QString &lista)
{
    return Uteis::ListContains(item, lista, true, true, true);
}

QString Corta2(const QString &t)
{
    // Removes the closing comma and space of a built list. The lower bound matters because left()
    // with a negative length returns the whole string, so a one-character text would come back
    // uncut.
    return t.left(std::max<qsizetype>(0, t.size() - 2));
}

void Campo(QString &resumo, const QString &tag, const QString &valor)
{
    resumo += QLatin1Char('<') + tag + QLatin1Char('>') + valor + QStringLiteral("</") + tag + QLatin1Char('>');
}

void Imprime(TExecucaoAtivos &run, const QString &chave, const QString &valor)
{
    run.ficha.SetTexto(QStringLiteral("Imprimir"), chave, valor);
}

int Soma(const TExecucaoAtivos &run, const char *tag)
{
    return Uteis::SumBenefits(QLatin1String(tag), QStringLiteral("1"), run.dono, QStringLiteral("P"));
}

void TracePV(const QString &prefixo)
{
    // The prefix has to end with the label of PV_MAX, since that number is appended straight after
    // it. The line is left in ProcAtual first because TraceProc takes no argument.
    const TPontosVida &p = EstadoBeneficios().pv;
    Uteis::ProcAtual() = prefixo + QString::number(p.PV_MAX) + QStringLiteral(" PV_ATU=") + QString::number(p.PV_ATU)
                         + QStringLiteral(" PV_TMP=") + QString::number(p.PV_TMP) + QStringLiteral(" PV_DD=")
                         + QString::number(p.PV_DD) + QStringLiteral(" PV_BF=") + QString::number(p.PV_BF)
                         + QStringLiteral(" PV_CON=") + QString::number(p.PV_CON) + QStringLiteral(" PV_DN=")
                         + QString::number(p.PV_DN);
    Uteis::TraceProc();
}

// These three arrays and the enum below share one order and must change together. The summary also
// cuts its tag names out of the first array, counting on three letters between the brackets.
const char *const TagsAtributo[6] = {"<FOR>", "<DES>", "<CON>", "<INT>", "<SAB>", "<CAR>"};
const char *const ChavesAtributo[6] = {"For", "Des", "Con", "Int", "Sab", "Car"};
const char *const CamposModelo[6] = {"FOR_MOD", "DES_MOD", "CON_MOD", "INT_MOD", "SAB_MOD", "CAR_MOD"};
enum { For, Des, Con, Int, Sab, Car };

// Step 1: the character's active effects, as the server holds them.
QString LeAtivos(TExecucaoAtivos &run)
{
    if (!run.servicos.SelectRows)
        return QString();
    return run.servicos.SelectRows(QStringLiteral("campanha"), QStringLiteral("Ativos"), QStringLiteral("ORG,BENEFICIOS"),
                                   QStringLiteral("TIPO = ") + Uteis::QuotedStr(run.dono));
}

// Rebuilds the sorted list of active origins from the rows already read. The list is cleared
// first, so an effect that has ended drops out of it.
void Ativos(TExecucaoAtivos &run, const QString &linhas)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    QString &origens = EstadoBeneficios().origensAtivas;
    origens.clear();
    // Without a reader there are no rows to trust as an empty answer from the server; the list
    // then simply stays empty.
    if (run.servicos.SelectRows) {
        static const QStringList comPoder = {QStringLiteral("TAL_78"), QStringLiteral("TAL_79"),
                                             QStringLiteral("TAL_2408"), QStringLiteral("TAL_2412"),
                                             QStringLiteral("TAL_661")};
        const int idClasse = InteiroOu(e.ultimaClasse, 0);
        Uteis::RecordReader r(linhas);
        while (r.next()) {
            const QString org = r.value(u"ORG");
            const QString beneficios = r.value(u"BENEFICIOS");
            origens = Uteis::ListInsertSorted(org, origens);
            // Read on every run: the other benefits are stored once, this mark is not stored.
            run.destrezaCA.Le(beneficios);
            // A run on an unaltered sheet ends here for each row: origin and Dexterity mark are
            // refreshed, while the power value and the stored benefits stay as the last full run
            // left them.
            if (!e.fichaAlterada)
                continue;
            // A row without a usable PWR tag counts as 1. When several of these origins are
            // active, the last row read decides.
            if (comPoder.contains(org))
                e.valorPoder = InteiroOu(Uteis::GetTag(beneficios, QStringLiteral("PWR")), 1);
            if (Uteis::GanchoBeneficio())
                Uteis::GanchoBeneficio()(beneficios, QStringLiteral("P"), QStringLiteral("BC"), org, idClasse);
        }
    }
    // The session's list of the character's active effects is this character's, as the
    // server holds them: an earlier character's would be offered as this one's.
    if (run.dono.startsWith(QLatin1String("PDJ_")))
        Sessao().vAllAtivos = origens;
}

// Step 2: the summary's creature and player fields.
void InicioResumo(TExecucaoAtivos &run)
{
    // The comma is written even when one of the two ids is empty, so the position still tells the
    // race's id from the template's.
    const QString mm = Uteis::GetTag(PersonagemRegras().registroRaca, QStringLiteral("ID_MON")) + QLatin1Char(',')
                       + run.ficha.Texto(QStringLiteral("Modelo"), QStringLiteral("ID_MOD"));
    QString jogador = run.mestre ? run.ficha.Texto(QStringLiteral("Grupo"), QStringLiteral("Player"))
                                 : Sessao().vUsuario;
    // Only the first word is kept: "Lobo Cinza" becomes "Lobo". Trimming comes first because a
    // leading space would make section 0 empty.
    jogador = jogador.trimmed().section(QLatin1Char(' '), 0, 0);
    run.resumo.clear();
    Campo(run.resumo, QStringLiteral("MM"), mm);
    Campo(run.resumo, QStringLiteral("NMU"), jogador);
}

// Load multiplier by size step; biped and quadruped.
std::optional<double> MultiplicadorCarga(int passo, bool quadrupede)
{
    // Indexed by size step 0 to 9. A biped reaches factor 1 at step 4, where a quadruped already
    // has 1.5.
    static const double bipede[10] = {0.125, 0.25, 0.5, 0.75, 1, 2, 4, 8, 16, 32};
    static const double quadr[10] = {0.25, 0.5, 0.75, 1, 1.5, 3, 6, 12, 24, 48};
    if (passo < 0 || passo > 9)
        return std::nullopt;
    return quadrupede ? quadr[passo] : bipede[passo];
}

// Step 3: current abilities, load, size benefit, templates.
void Atributos(TExecucaoAtivos &run)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    TPersonagemRegras &r = PersonagemRegras();
    // Base score plus the benefits stored for this owner, which is why the effects must have been
    // stored before this step. The load limits below use these scores, before a template flag may
    // set one to 10.
    for (int a = 0; a < 6; ++a)
        r.atributos[a] = Soma(run, TagsAtributo[a]) + e.atributosBase[a];
    for (int a = 0; a < 6; ++a)
        r.modificadores[a] = Uteis::AbilityModifier(r.atributos[a]);

    const QString corpo = Uteis::GetTag(r.idCorpoAlt > 0 ? r.registroCorpoAlt : r.registroRaca, QStringLiteral("BIPEDE"));
    const bool quadrupede = corpo == QLatin1String("Q") || corpo == QLatin1String("R");
    // A size step outside the table leaves the multiplier of the previous run in place.
    if (const auto m = MultiplicadorCarga(r.tamanho, quadrupede))
        e.multiplicadorCarga = *m;
    const double m = e.multiplicadorCarga;

    // The lookup answers for one Strength value at a time and returns nothing when the table has
    // no such row. A column that can't be read as a number counts as 999.
    const TLimitesCarga limites = CargaItens::LimitesForca(r.atributos[For], [](int forca) -> std::optional<TLimitesCarga> {
        const Registro carga = Linha(QStringLiteral("SELECT DD35_LEVE, DD35_MEDIA, DD35_PESADA FROM carga WHERE FORCA = ?"),
                                     [&](Sql::Comando &q) { q.bind(1, forca); });
        if (carga.isEmpty())
            return std::nullopt;
        return TLimitesCarga{RealOu(carga.value(QStringLiteral("DD35_LEVE")), 999),
                             RealOu(carga.value(QStringLiteral("DD35_MEDIA")), 999),
                             RealOu(carga.value(QStringLiteral("DD35_PESADA")), 999)};
    });
    const double leve = limites.leve, media = limites.media, pesada = limites.pesada;
    const double peso = run.servicos.equipamento ? run.servicos.equipamento->PesoCarregado() : 0;
    e.pesoCarregado = peso;
    // Two texts are kept apart: r.carga is the short key that later steps compare, and this label
    // is for display only. They differ just above the heavy limit.
    QString rotulo;
    if (peso > pesada * m) {
        r.carga = QStringLiteral("Acima");
        rotulo = QStringLiteral("Acima da Máxima");
    } else {
        // The comparisons are strict, so a weight equal to a limit stays in the lower band. With
        // limits 30, 60 and 90 and multiplier 2, 60 kg is still Leve, 61 is Média, 121 is Pesada
        // and 181 is Acima.
        r.carga = peso > media * m ? QStringLiteral("Pesada") : peso > leve * m ? QStringLiteral("Média") : QStringLiteral("Leve");
        rotulo = r.carga;
    }
    run.carga = r.carga;
    auto v = [](double x) { return Uteis::FormatDecimal(QString(), QStringLiteral("V"), x); };
    e.textoCarga = rotulo + QStringLiteral(": ") + Uteis::FormatDecimal(QString(), QStringLiteral("Q"), peso)
                   + QStringLiteral("Kg | Leve até ") + v(leve * m) + QStringLiteral("Kg | Média até ") + v(media * m)
                   + QStringLiteral("Kg | Pesada até ") + v(pesada * m) + QStringLiteral("Kg | Erguer até ")
                   + v(2 * pesada * m) + QStringLiteral("Kg | Empurrar até ") + v(5 * pesada * m) + QStringLiteral("Kg");

    // The size step counts from 0 and the record number is one higher, so step 4 asks for record
    // "5".
    e.registroTamanho = Uteis::SizeRecord(QString::number(r.tamanho + 1));
    // The size may have changed since the last run: the origin's earlier contribution
    // goes first, so exactly one stands.
    const QString acTamanho = Uteis::GetTag(e.registroTamanho, QStringLiteral("AC_CA"));
    for (const char *classe : {"BF-", "BF"})
        Uteis::SetBEN(QStringLiteral("<CA>"), QStringLiteral("1"), QLatin1String(classe), QStringLiteral("TAM"),
                      acTamanho, QStringLiteral("P"), QStringLiteral("TAM_01"), run.dono, 0);

    // An N in either template holds the score at 10 whatever benefits were summed above. The other
    // flags have no effect here.
    for (const QString *modelo : {&e.registroModelo, &e.registroModelo2})
        for (int a = 0; a < 6; ++a)
            if (Uteis::GetTag(*modelo, QLatin1String(CamposModelo[a])).contains(QLatin1Char('N')))
                r.atributos[a] = 10;
    // The modifiers are worked out again because a score may just have become 10. The printed
    // copies are taken now, before the next step caps Dexterity, so the sheet's ability modifier
    // is the uncapped one.
    for (int a = 0; a < 6; ++a) {
        r.modificadores[a] = Uteis::AbilityModifier(r.atributos[a]);
        e.atributosImpressos[a] = r.atributos[a];
        e.modificadoresImpressos[a] = r.modificadores[a];
        Imprime(run, QLatin1String(ChavesAtributo[a]), QString::number(r.atributos[a]));
        Imprime(run, QLatin1Char('B') + QLatin1String(ChavesAtributo[a]), QString::number(r.modificadores[a]));
    }
    for (int a = 0; a < 6; ++a)
        Campo(run.resumo, QString::fromLatin1(TagsAtributo[a]).mid(1, 3), QString::number(r.atributos[a]));
}

// Step 4: the Dexterity cap. The armour's maximum in the state is left alone, so a
// lighter load gives the bonus back at the next run.
void LimiteDestreza(TExecucaoAtivos &run)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    // A reference into the shared rules state: the cap written here is what the initiative reads
    // afterwards.
    int &des = PersonagemRegras().modificadores[Des];
    int maximo = e.destrezaMaxima;
    e.mensagemDestreza.clear();
    if (des > maximo)
        e.mensagemDestreza = QStringLiteral("Seu Bônus de Destreza está limitado a ") + QString::number(maximo)
                             + QStringLiteral(" pela Armadura.");
    // Applied before the load is looked at, so a load message appears only when the load is
    // stricter than the armour. With a bonus of 5, an armour maximum of 4 and a medium load, the
    // bonus drops to 4, then to 3, and the load's message replaces the armour's.
    des = std::min(des, maximo);
    if (run.carga == QLatin1String("Acima") || run.carga == QLatin1String("Pesada")) {
        // The load can only tighten the limit: an armour maximum of 0 stays 0 under a heavy load.
        maximo = std::min(maximo, 1);
        if (des > maximo)
            e.mensagemDestreza = QStringLiteral("Seu Bônus de Destreza está sendo limitado a 1 pela carga Pesada.");
    } else if (run.carga == QStringLiteral("Média")) {
        maximo = std::min(maximo, 3);
        if (des > maximo)
            e.mensagemDestreza = QStringLiteral("Seu Bônus de Destreza está sendo limitado a 3 pela carga Média.");
    }
    des = std::min(des, maximo);
}

bool EhMonge(const QString &idClasse)
{
    // The ids whose levels add up to nivelMonge, compared as trimmed text.
    static const QStringList ids = {QStringLiteral("9"),   QStringLiteral("88"),  QStringLiteral("105"),
                                    QStringLiteral("201"), QStringLiteral("288"), QStringLiteral("289"),
                                    QStringLiteral("290"), QStringLiteral("334"), QStringLiteral("435"),
                                    QStringLiteral("446")};
    return ids.contains(idClasse.trimmed());
}

// Step 5: class texts, hit dice and hit points.
void PontosVida(TExecucaoAtivos &run)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    const Tabela &t = PersonagemRegras().niveisClasse;
    const bool completa = e.fichaAlterada;
    if (completa) {
        // All six slots are blanked first, so a character that now has fewer classes doesn't keep
        // old lines on the sheet.
        for (int n = 1; n <= 6; ++n)
            Imprime(run, QStringLiteral("Classe") + QString::number(n), QString());
        // Looks up the row of the next level; when there is none, the field is printed empty.
        const Registro xp = Linha(QStringLiteral("SELECT XP FROM xppo WHERE NIVEL = ?"),
                                  [&](Sql::Comando &q) { q.bind(1, run.nivel + 1); });
        Imprime(run, QStringLiteral("Proximo"), xp.value(QStringLiteral("XP")));
    }
    QString classes, dados;
    run.nivelMonge = 0;
    // Row 0 is the header. The row index also numbers the sheet slot, so a row skipped for having
    // no die in DV leaves its own slot blank and doesn't move the later ones up.
    for (int n = 1; n < t.size(); ++n) {
        const QStringList &l = t[n];
        const QString dv = l.value(ColResumoClasse::DV);
        if (!dv.contains(QLatin1Char('d')))
            continue;
        const QString nome = l.value(ColResumoClasse::Nome);
        const QString nivel = l.value(ColResumoClasse::NV);
        classes += nome + QLatin1Char(' ') + nivel + QStringLiteral(", ");
        // Level and die are joined directly: level 3 with "d10" and level 2 with "d6" read "3d10,
        // 2d6" once the last separator is cut.
        dados += nivel + dv + QStringLiteral(", ");
        if (completa)
            Imprime(run, QStringLiteral("Classe") + QString::number(n), QLatin1Char('(') + nivel + QStringLiteral(") ") + nome);
        if (EhMonge(l.value(ColResumoClasse::ID)))
            run.nivelMonge += InteiroOu(nivel, 0);
    }
    if (completa)
        Imprime(run, QStringLiteral("Classes"), Corta2(classes));

    TPontosVida &pv = EstadoBeneficios().pv;
    const int con = PersonagemRegras().modificadores[Con];
    // With effective level 5 and a Constitution modifier of 2, PV_CON is 10; with PV_DD 30, PV_BF
    // 4 and the other terms 0, PV_MAX is 44. A negative modifier lowers the total in the same way.
    // Only these two fields are rewritten; the other terms are read as the state holds them.
    pv.PV_CON = run.nivelEfetivo * con;
    pv.PV_MAX = pv.PV_BF + pv.PV_DD + pv.PV_CON + pv.PV_TMP + 5 * e.deslocamentoNegativo;
    TracePV(QStringLiteral("Calcula PV_CON e PV_MAX PV_MAX="));
    QString texto = Corta2(dados);
    if (con != 0)
        texto += Uteis::SignedText(con * run.nivel);
    texto += QStringLiteral(" (") + QString::number(pv.PV_MAX) + QStringLiteral(" PV)");
    Imprime(run, QStringLiteral("DadosdeVida"), texto);
    Campo(run.resumo, QStringLiteral("PV"), QString::number(pv.PV_MAX));
    if (completa)
        Imprime(run, QStringLiteral("NEP"),
                (run.servicos.niveis ? run.servicos.niveis->NEP() : QString()) + QStringLiteral(" (DV: ")
                    + QString::number(run.nivelEfetivo) + QStringLiteral(" + Ajuste de Nível: ")
                    + QString::number(e.ajusteNivel) + QLatin1Char(')'));
}

// Step 6.
void Iniciativa(TExecucaoAtivos &run)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    // Must follow the Dexterity cap, since it takes the modifier as armour and load have limited
    // it.
    e.iniciativa = PersonagemRegras().modificadores[Des] + Soma(run, "<INI>");
    Imprime(run, QStringLiteral("Iniciativa"), QString::number(e.iniciativa));
    Campo(run.resumo, QStringLiteral("INI"), QString::number(e.iniciativa));
}

// Step 7: speeds.
void Deslocamento(TExecucaoAtivos &run)
{
    TPersonagemRegras &r = PersonagemRegras();
    TEstadoPersonagem &e = EstadoPersonagem();
    // The load rule maps a speed to a lower one; applied to its own result it would lower
    // it again at every run. Each run reads, and lowers, the speeds as they were before it.
    QStringList semCarga = r.movimento.value(LinhaMovimento::Fixo);
    // If the rule lowered 9 to 6, the next run finds the 6 it left itself and starts again from
    // the saved 9. A row that differs from the saved result was changed in between, and is taken
    // as the new speed before load.
    if (!e.deslocamentoComCarga.isEmpty() && semCarga == e.deslocamentoComCarga)
        semCarga = e.deslocamentoSemCarga;
    if (e.fichaAlterada && r.movimento.size() > LinhaMovimento::Fixo) {
        // The unlowered row has to be back in the table before the rule runs, because the rule
        // works on the table. Both versions are then saved as a pair for the comparison above; a
        // light run changes neither.
        r.movimento[LinhaMovimento::Fixo] = semCarga;
        Uteis::RacialSpeedRule(QStringLiteral("P"));
        e.deslocamentoSemCarga = semCarga;
        e.deslocamentoComCarga = r.movimento[LinhaMovimento::Fixo];
    }
    // The speeds shown are those the armour and the load leave: the row the rule above
    // lowered (kept from the last full run on a light one).
    const QStringList comCarga = r.movimento.size() > LinhaMovimento::Fixo ? r.movimento[LinhaMovimento::Fixo] : semCarga;
    auto celula = [&](int linha, int coluna, double padrao = 0) {
        if (linha == LinhaMovimento::Fixo)
            return RealOu(comCarga.value(coluna), padrao);
        return linha < r.movimento.size() ? RealOu(r.movimento[linha].value(coluna), padrao) : padrao;
    };
    // A missing or unreadable fixed speed counts as 9, while a written 0 stays 0. The conditional
    // part defaults to 0.
    double terrestre = celula(LinhaMovimento::Fixo, 0, 9) + celula(LinhaMovimento::Condicional, 0);

    const auto temItem = [&](const char *id) { return NaLista(QLatin1String(id), run.itens); };
    // Items 435 and 3062 raise only a level that already exists, and 3062 counts only when neither
    // of the other two is held. Item 1837 adds its 5 even from zero.
    if (temItem("435") && run.nivelMonge > 0)
        run.nivelMonge += 5;
    if (temItem("3062") && !temItem("435") && !temItem("1837") && run.nivelMonge > 0)
        run.nivelMonge += 4;
    if (temItem("1837"))
        run.nivelMonge += 5;
    // Three metres for each full three levels, under a light load and with no armour class
    // recorded. Level 3 with item 435 counts as 8, and 8 / 3 in whole numbers is 2, so the bonus
    // is 6.
    if (run.nivelMonge > 2 && run.carga == QLatin1String("Leve") && EstadoBeneficios().classeArmadura.isEmpty())
        terrestre += 3 * (run.nivelMonge / 3);

    QString texto;
    if (terrestre > 0)
        texto = Uteis::MovementText(RecordText::FormatReal(terrestre), QStringLiteral("T"));
    const QString raca = Uteis::GetTag(r.idCorpoAlt > 0 ? r.registroCorpoAlt : r.registroRaca, QStringLiteral("RACIAL"));
    // The race text comes from the alternate body when there is one. A race containing "Anão" is
    // never marked, whatever its load.
    if (!raca.contains(QStringLiteral("Anão")) && (run.carga != QLatin1String("Leve") || r.deslocamentoReduzido))
        texto += QStringLiteral("(Reduzido)");
    auto modo = [&](double a, double b, const QString &m) {
        if (a > 0 || b > 0)
            texto += QStringLiteral(", ") + Uteis::MovementText(RecordText::FormatReal(a + b), m);
    };
    modo(celula(2, 1), celula(3, 1), QStringLiteral("N"));
    modo(celula(2, 2), celula(3, 2), QStringLiteral("L"));
    // Unlike its neighbours, this mode's letter is not fixed: it is read from column 4 of the
    // fixed speed row.
    modo(celula(2, 3), celula(3, 3), semCarga.value(4));
    modo(celula(6, 1), celula(6, 2), QStringLiteral("E"));
    Imprime(run, QStringLiteral("Deslocamento"), texto);
}

}

TServicosAtivos ServicosPadrao()
{
    // Static because the returned struct carries only a pointer to it, which must stay valid after
    // this function ends.
    static TEquipamentoEstado equipamento;
    TServicosAtivos s;
    s.SelectRows = [](const QString &banco, const QString &tabela, const QString &campos, const QString &condicao) {
        return Uteis::SelectRows(banco, tabela, campos, condicao, QString());
    };
    s.ServerSave = [](const QString &banco, const QString &tabela, const QString &id, const QString &campos,
                      const QString &valor) { return Uteis::ServerSave(banco, tabela, id, campos, valor); };
    s.equipamento = &equipamento;
    return s;
}

FuncaoPasso &GanchoPasso9()
{
    // Returned by reference so that a caller installs a step by assigning to it; until then it is
    // empty and the step is skipped.
    static FuncaoPasso f;
    return f;
}

FuncaoPasso &GanchoPasso10()
{
    static FuncaoPasso f;
    return f;
}

IPassosFinais &PassosPadrao()
{
    static TPassosGanchos p;
    return p;
}

bool EmCurso()
{
    return g_emCurso;
}

void Calcular(const TServicosAtivos &s)
{
    // Ending an effect from step 10 recalculates the character; the run in progress
    // already does that work, so the inner call adds nothing.
    if (g_emCurso)
        return;
    Uteis::Trace(QStringLiteral("TFrmCamPer.CalculoAtivos"));
    const auto idPer = Inteiro(Sessao().vID_PER);
    // A run needs a character id and at least one class row below the header; otherwise the
    // earlier results are left untouched.
    if (!idPer || PersonagemRegras().niveisClasse.size() < 2) {
        Uteis::Trace(QStringLiteral("TFrmCamPer.CalculoAtivos"));
        return;
    }
    // Clearing the flag in a destructor covers a step that throws; a flag left set would make
    // every later call return at once.
    struct Guarda {
        Guarda() { g_emCurso = true; }
        ~Guarda() { g_emCurso = false; }
    } guarda;

    const TEstadoPersonagem &e = EstadoPersonagem();
    TFicha ficha;
    TExecucaoAtivos run(s, ficha);
    run.idPersonagem = *idPer;
    run.idCampanha = Sessao().vID_CMP;
    run.campanha = Inteiro(run.idCampanha).value_or(0);
    // Built from the parsed number: the key reaches a statement only in this form.
    run.dono = QStringLiteral("PDJ_") + QString::number(*idPer);
    run.mestre = Sessao().vMestre;
    run.completa = e.fichaAlterada;
    run.nivel = PersonagemRegras().nivel;
    run.nivelEfetivo = e.nivelEfetivo;
    run.itens = s.equipamento ? s.equipamento->ItensCarregados() : QString();

    // Read before the batch opens, so the wait for the server doesn't fall inside the transaction.
    const QString ativos = LeAtivos(run);
    {
        // Steps 1 to 8 ask the server nothing: their rows of the rules database are
        // stored and summed in one transaction, the file written once.
        Uteis::TLoteBeneficios lote;
        // The order is part of the result. Ativos stores the benefits that Atributos sums;
        // InicioResumo empties the summary before the others append to it; Atributos sets the load
        // used by the cap and the speeds; PontosVida counts the nivelMonge that Deslocamento
        // raises and uses.
        Ativos(run, ativos);
        InicioResumo(run);
        Atributos(run);
        LimiteDestreza(run);
        PontosVida(run);
        Iniciativa(run);
        Deslocamento(run);
        Defesas(run);
    }
    // A caller may supply its own final steps; with a null pointer the hooks are used.
    IPassosFinais &passos = s.passos ? *s.passos : PassosPadrao();
    passos.Passo9(run);
    // The sheet shows what this run computed, whether or not the combat document, which
    // exists only in a campaign, took it.
    EstadoPersonagem().resumoCombate = run.resumo;
    // Runs after the summary was copied, so what this step changes in run.resumo doesn't reach
    // resumoCombate, whereas changes from step 9 do.
    passos.Passo10(run);
    Uteis::Trace(QStringLiteral("TFrmCamPer.CalculoAtivos"));
}

void TracaPV(const QString &prefixo)
{
    TracePV(prefixo);
}

}

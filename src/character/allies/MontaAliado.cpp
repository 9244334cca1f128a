/*
 * Builds the full statistics of an ally from the loaded creature, the values of the form and the
 * figures of its master. Remonta starts a build from the form, and MontaMON wraps the work of
 * Monta in a savepoint and a copy of the state, so that a failed build leaves the last good ally
 * in place. Monta first withdraws what earlier builds wrote, then runs base, class, template,
 * challenge, special abilities, movement and saves, and hands the rest to the steps object. The
 * steps pass their results on through EstadoCriatura, EstadoAliado and CriaturaRegras instead of
 * return values. Each one reads what those before it left there, so their order is part of the
 * rules.
 */
#include "MontaAliado.h"

#include "Beneficio.h"
#include "Beneficios.h"
#include "EstadoPersonagem.h"
#include "Formulas.h"
#include "Texto.h"
#include "IBancoRegras.h"
#include "Listas.h"
#include "MontaCriatura.h"
#include "Numeros.h"
#include "PassosCriatura.h"
#include "RegrasCriatura.h"
#include "RecursosAliado.h"
#include "RepositorioAtivos.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Trace.h"

#include <memory>

using namespace Criaturas;

namespace {

bool TemDigitoAliado(const QString &t)
{
    return !Uteis::DigitsOnly(t).isEmpty();
}

// Returns the first row, or an empty record when nothing matches. Callers test isEmpty or read
// blank texts from it.
TRegistroCriatura LinhaAliado(const QString &sql, const QVariantList &valores)
{
    const auto r = LinhasCriatura(sql, valores);
    return r.isEmpty() ? TRegistroCriatura() : r.first();
}

TRegistroCriatura RegistroTipoAliado(const QString &tipo)
{
    // The columns feed different steps: BBA the base attack, FORT, REF, VON and DV a change of
    // type, and ND_DV the challenge of extra hit dice.
    return LinhaAliado(QStringLiteral("SELECT ID, NOME, DV, BBA, FORT, REF, VON, PRC, DESCRICAO, ARM_LEV, ND_DV "
                                      "FROM tipo WHERE NOME = ?"),
                       {tipo});
}

// The origins this builder writes under the ally key; an active effect's ("AÇA_", "MAG_",
// ...) are the actions form's.
bool OrigemDoConstrutor(const QString &o)
{
    // These two origins are whole words. Those below are prefixes followed by an id, as in
    // "MOD_51". A new origin written by the builder needs an entry here, or TomaDeVolta will leave
    // its benefits behind.
    if (o == QStringLiteral("Raça") || o == QLatin1String("Modelo"))
        return true;
    for (const char *p : {"MOD_", "TAL_", "MON_", "ATQ_"})
        if (o.startsWith(QLatin1String(p)))
            return true;
    return false;
}

// Both lists follow the ability order used for scores and modifiers throughout: index 1 is
// Dexterity, 2 Constitution, 4 Wisdom and 5 Charisma.
const char *const kColAtributoAliado[6] = {"FORCA", "DESTREZA", "CONSTITUICAO", "INTELIGENCIA", "SABEDORIA", "CARISMA"};
const char *const kColModoAliado[6] = {"FOR_MOD", "DES_MOD", "CON_MOD", "INT_MOD", "SAB_MOD", "CAR_MOD"};

}

TEstadoAliado &EstadoAliado()
{
    // Created on the first call and shared by the whole program. Callers get a reference, so what
    // they write stays for the next reader.
    static TEstadoAliado e;
    return e;
}

QStringList NomesAtaquesAliado()
{
    QStringList r;
    // Gives one name per attack row, in row order. A row too short to hold a name gives an empty
    // text, so the positions still match the attacks.
    for (const QStringList &l : EstadoAliado().ataques)
        r << l.value(ColAtaqueAliado::Nome);
    return r;
}

bool TurnoDoAliado(const QString &turno, const QString &chave)
{
    const QString t = turno.trimmed(), c = chave.trimmed();
    // An ally's turn may carry the bare key or the key after "ALI_": both "Fam_519_3" and
    // "ALI_Fam_519_3" belong to "Fam_519_3". The empty key is refused first, since otherwise it
    // would match an empty turn.
    return !c.isEmpty() && (t == c || t == QStringLiteral("ALI_") + c);
}

QString ChaveAliado(const QString &tipo, const QString &idCriatura, const QString &idPersonagem)
{
    static const QHash<QString, QString> prefixos{
        {QStringLiteral("Controle"), QStringLiteral("Con_")},    {QStringLiteral("Animal"), QStringLiteral("Ani_")},
        {QStringLiteral("Companheiro"), QStringLiteral("Cmp_")}, {QStringLiteral("Familiar"), QStringLiteral("Fam_")},
        {QStringLiteral("Montaria"), QStringLiteral("Mon_")},    {QStringLiteral("Invocação"), QStringLiteral("Inv_")}};
    // Kind "Familiar" with creature 519 and character 3 gives "Fam_519_3". A kind missing from the
    // table gives an empty key, which Monta takes as the order to keep the present owner.
    const QString p = prefixos.value(tipo.trimmed());
    if (p.isEmpty())
        return {};
    return p + idCriatura.trimmed() + QLatin1Char('_') + idPersonagem.trimmed();
}

TMestreAliado TMestrePersonagem::Mestre()
{
    TMestreAliado m;
    const TEstadoPersonagem &p = EstadoPersonagem();
    const TPersonagemRegras &r = PersonagemRegras();
    m.idPersonagem = Sessao().vID_PER;
    m.nivel = r.nivel;
    for (const QStringList &l : r.niveisClasse) {
        if (!TemDigitoAliado(l.value(ColResumoClasse::ID)) || !TemDigitoAliado(l.value(ColResumoClasse::NV)))
            continue;   // the heading row
        m.classes.append({l.value(ColResumoClasse::ID).trimmed(), NumeroCriatura(l.value(ColResumoClasse::NV)),
                          l.value(ColResumoClasse::TipoConj).trimmed(), NumeroCriatura(l.value(ColResumoClasse::NivelConj))});
    }
    m.talentos = p.PerAllTal;
    m.raca = p.nomeRaca;
    // These are the base saves from the character's state, in the order Fortitude, Reflex, Will,
    // the same order as the save codes in Base.
    m.salvas = {p.baseFort, p.baseRef, p.baseVon};
    m.bba = r.bba;
    m.modCon = r.modificadores[2];
    m.modDes = r.modificadores[1];
    m.modSab = r.modificadores[4];
    m.pvMaximo = PontosVidaMestre();
    return m;
}

int TMestrePersonagem::PontosVidaMestre()
{
    // A maximum already summed by the sheet wins. The rest of the method runs only while that
    // figure is still zero or less.
    const TPontosVida &pv = EstadoBeneficios().pv;
    if (pv.PV_MAX > 0)
        return pv.PV_MAX;
    // Before the sheet's first build the maximum is not summed yet: the same sum from the
    // level table's hit points, Constitution by effective level and the points kept so far.
    const TEstadoPersonagem &p = EstadoPersonagem();
    int dados = pv.PV_DD;
    // The level table is read only when no dice total is kept. The count starts at row 1, leaving
    // row 0 out, and a cell without a whole number adds 0.
    if (dados <= 0)
        for (int n = 1; n < p.niveis.size(); ++n)
            dados += Uteis::InteiroOu(p.niveis[n].value(ColNivel::PV), 0);
    // The effective level takes the place of the character level as soon as it is above 0.
    const int nivel = p.nivelEfetivo > 0 ? p.nivelEfetivo : PersonagemRegras().nivel;
    // With 30 points of dice, level 5, a Constitution modifier of 2 and nothing else, this gives
    // 30 + 5 * 2 = 40. The result does not go below 0, however low the modifier.
    return std::max(0, pv.PV_BF + dados + nivel * PersonagemRegras().modificadores[2] + pv.PV_TMP + 5 * p.deslocamentoNegativo);
}

// The default collaborators. The first three stand in for what the constructor was not given,
// while `passos` is used in every build.
struct TMontaAliado::Proprios {
    TMestrePersonagem mestre;
    TRepositorioServidor ativos;
    TEtapasAliado etapas;
    TPassosCriatura passos;
};

TMontaAliado::TMontaAliado(IFormAliado &form, IMestreAliado *mestre, IRepositorioAtivos *ativos, IEtapasAliado *etapas)
    : m_form(form), m_proprios(std::make_unique<Proprios>())
{
    // A null argument selects the builder's own object. Objects passed in are kept as plain
    // pointers and not owned, so they and the form must outlive the builder.
    m_mestre = mestre ? mestre : &m_proprios->mestre;
    m_ativos = ativos ? ativos : &m_proprios->ativos;
    m_etapas = etapas ? etapas : &m_proprios->etapas;
}

// Defined here because Proprios is complete only in this file, and std::unique_ptr needs the
// complete type to delete it.
TMontaAliado::~TMontaAliado() = default;

void TMontaAliado::Remonta()
{
    // Without both selections there is nothing to rebuild and the present state stays. The default
    // arguments go to Monta, which replaces those equal to "x" with the form's values.
    if (!m_form.ListaSelecionada() || !m_form.CriaturaSelecionada())
        return;
    MontaMON(TArgumentosAliado());
}

void TMontaAliado::MontaMON(const TArgumentosAliado &a)
{
    // 1. No creature chosen: nothing at all.
    if (NumeroCriatura(entrada.registro.value(QStringLiteral("ID"))) == 0)
        return;
    TSessao &s = Sessao();
    // Raised after the test for a chosen creature, so an early return leaves the flag untouched.
    s.vMontando = true;
    // Every way out lowers the flag; a failed build leaves the state of the last good one.
    struct Baixa {
        TSessao &s;
        ~Baixa() { s.vMontando = false; }
    } baixa{s};
    // These are copies, not references, since Monta changes the originals in place. `entrada` is
    // among them because Modelo adds the template's feats to its feat table.
    const TEstadoCriatura antes = EstadoCriatura();
    const TEstadoAliado aliadoAntes = EstadoAliado();
    const TCriaturaRegras regrasAntes = CriaturaRegras();
    const TEntradaAliado entradaAntes = entrada;
    const TEstadoInterpretador interpretadorAntes = EstadoInterpretador();
    const QString ativosAntes = s.vAtivosAli;
    // The savepoint covers the database side: the benefits withdrawn and written during the build
    // come back or vanish together. Unlike BEGIN, it may also be opened inside a running
    // transaction.
    Regras::Banco().Prepara(QStringLiteral("SAVEPOINT monta_aliado")).run();
    try {
        Monta(a);
        Regras::Banco().Prepara(QStringLiteral("RELEASE monta_aliado")).run();
    } catch (...) {
        // An error while undoing is swallowed, so that the copies below are still restored and the
        // caller gets the first error, not this one.
        try {
            Regras::Banco().Prepara(QStringLiteral("ROLLBACK TO monta_aliado")).run();
            // ROLLBACK TO undoes the changes but leaves the savepoint open, so it still has to be
            // released.
            Regras::Banco().Prepara(QStringLiteral("RELEASE monta_aliado")).run();
        } catch (...) {
        }
        EstadoCriatura() = antes;
        EstadoAliado() = aliadoAntes;
        CriaturaRegras() = regrasAntes;
        entrada = entradaAntes;
        EstadoInterpretador() = interpretadorAntes;
        s.vAtivosAli = ativosAntes;
        // The caller learns of the failure only after the state is back in place. `baixa` lowers
        // the flag as the exception leaves.
        throw;
    }
}

void TMontaAliado::Monta(const TArgumentosAliado &args)
{
    // Tells an optional listener that a step is done. The numbers follow the rule steps, not the
    // calls: Classe reports 13 because Base covers 1 to 12 of the base statistics.
    auto passo = [&](int n) {
        if (aposPasso)
            aposPasso(n);
    };
    // 2. Entry.
    Uteis::ProcAtual() = QStringLiteral("TFrmAliados.MontaMON");
    Uteis::TraceProc();
    TEstadoAliado &ea = EstadoAliado();
    ea.imuneCritico = false;

    // 3. "x" takes the form's value.
    TArgumentosAliado a = args;
    // "x" means "not given", while an empty text is a real value: an empty `modelo` asks for no
    // template even if the form shows one.
    const auto x = [](const QString &t) { return t == QLatin1String("x"); };
    if (x(a.qtdDv)) {
        a.qtdDv = m_form.DadosVida();
        if (a.qtdDv.isEmpty())
            a.qtdDv = QStringLiteral("1");
    }
    if (x(a.modelo))
        a.modelo = m_form.Modelo();
    for (int i = 0; i < 6; ++i)
        if (x(a.atributos[i]))
            a.atributos[i] = m_form.Atributo(i);
    if (x(a.armadura))
        a.armadura = m_form.Armadura();
    if (x(a.bonus))
        a.bonus = m_form.BonusArmadura();

    // Read once and passed to the steps, so they work with the same master figures.
    const TMestreAliado mestre = m_mestre->Mestre();
    TEstadoCriatura &e = EstadoCriatura();
    const TRegistroCriatura &r = entrada.registro;
    const auto col = [&](const char *c) { return r.value(QString::fromLatin1(c)); };

    // 4. The ally key; without a kind the owner key stays.
    const QString chave = ChaveAliado(entrada.tipo, col("ID"), mestre.idPersonagem);
    if (!chave.isEmpty())
        e.dono = chave;
    ea.chave = e.dono;
    Uteis::IniciaCriatura(e.dono);
    // Has to come before the new benefits are written. Later it would withdraw the fresh ones too,
    // since both carry the same key and the same kinds of origin.
    TomaDeVolta(e.dono);
    passo(4);

    // 5. Origins of the ally's active effects.
    Origens(e.dono);
    passo(5);

    // 6. Resets; the local benefit table keeps every other owner's rows.
    ea.v = TValoresAliado();
    // A reference into the shared state just reset above, so what the steps store in `v` is what
    // the others read.
    TValoresAliado &v = ea.v;
    v.a = a;
    v.pvMestre = mestre.pvMaximo;
    e.magicas.clear();
    // Four rows of six: row 0 for the creature, row 1 for the template, row 2 for the better of
    // both. The columns are land, swim, climb, fly, manner of flight and burrow.
    e.movimento() = QVector<QStringList>(4, QStringList(6));
    e.especiais.clear();
    e.pv = 0;
    e.rm = 0;
    e.regeneracao = 0;
    e.niveisClasse = 0;
    e.tabelaClasse.clear();
    e.registroModelo1.clear();
    e.registroModelo2.clear();
    e.idModelo1.clear();
    e.idModelo2.clear();
    e.talentosEscolhidos.clear();
    CriaturaRegras().deslocamentoReduzido = false;
    for (int i = 0; i < 6; ++i)
        v.atributos[i] = NumeroCriatura(a.atributos[i], 0);
    v.textoDv = a.qtdDv;

    // 7. Identity and the summary's start.
    e.registro = r;
    e.registroClasse = entrada.registroClasse;
    e.id = col("ID");
    v.nome = col("MONSTRO");
    v.dado = col("DV");
    v.tipo = col("TIPO");
    v.subtipos = col("SUBTIPO");
    // The summary is started here with id, form name and creature name. Modelo appends its own
    // mark, so this must run before it.
    ea.resumo = QStringLiteral("<ID>") + e.id + QStringLiteral("</ID><NM>") + m_form.Nome() + QStringLiteral("</NM><CRIA>") +
                v.nome + QStringLiteral("</CRIA>");
    ea.fonte.clear();
    passo(7);

    // 8. Base statistics.
    Base(mestre);
    passo(8);
    // Runs after Base because it replaces the base attack and raises the challenge that Base set,
    // and before Modelo, which reads the class levels and racial dice.
    Classe();
    passo(13);
    Modelo(mestre);
    passo(14);
    m_etapas->Invocacao(*this, mestre);
    passo(15);
    // Needs the final type record and class levels, so it follows the template. Especiais comes
    // next and works on the totals left by these steps.
    NdAvanco();
    Especiais();
    passo(17);
    Movimento();
    SalvasTipo();
    passo(19);
    // 9, 10. The master's level, then the final figures; the page.
    m_etapas->RecursosTipo(*this, mestre);
    // The final figures come after the resources of the kind, and both may still change `v`. That
    // is why the feats and scores are copied only below, just before the page.
    m_etapas->Finais(*this, mestre);
    e.talentos = entrada.talentos;
    for (int i = 0; i < 6; ++i)
        CriaturaRegras().atributos[i] = v.atributos[i];
    m_etapas->Pagina(*this);
    Uteis::ProcAtual() = QStringLiteral("TFrmAliados.MontaMON_End");
    Uteis::TraceProc();
}

// Takes back what earlier builds of this ally wrote, so a removed template, feat or armour
// stops counting at once; the active effects' contributions stay.
void TMontaAliado::TomaDeVolta(const QString &chave)
{
    // Without a valid campaign the search uses campaign 0.
    const std::optional<qint64> cmp = Uteis::IdValido(Sessao().vID_CMP);
    const auto linhas = LinhasCriatura(
        QStringLiteral("SELECT b.TIPO, b.ID_TP, b.BFC, o.ORIGEM, o.BONUS, o.VALOR FROM benmon b JOIN benmon_org o "
                       "ON o.ID_BEN = b.ID WHERE b.ID_PM = ? and b.ID_CMP = ? ORDER BY o.ID"),
        {chave, qlonglong(cmp.value_or(0))});
    // The rows are already in memory, so the withdrawals in the loop do not disturb the reading of
    // the tables they change.
    for (const TRegistroCriatura &l : linhas) {
        const QString origem = l.value(QStringLiteral("ORIGEM"));
        // A row with origin "TAL_194" is withdrawn, while one with "MAG_7" belongs to an active
        // effect and stays.
        if (!OrigemDoConstrutor(origem))
            continue;
        // The "-" after the benefit name marks the call as a withdrawal. Bonus, value and origin
        // are passed as stored, so that exactly this contribution is meant.
        Uteis::SetBEN(l.value(QStringLiteral("TIPO")), l.value(QStringLiteral("ID_TP")),
                      l.value(QStringLiteral("BFC")) + QLatin1Char('-'), l.value(QStringLiteral("BONUS")),
                      l.value(QStringLiteral("VALOR")), QStringLiteral("M"), origem, chave, 0);
    }
}

void TMontaAliado::Origens(const QString &chave)
{
    QString &origens = Sessao().vAtivosAli;
    // Emptied before the campaign test, so that without a campaign the origins of the previous
    // ally do not linger.
    origens.clear();
    const std::optional<qint64> cmp = Uteis::IdValido(Sessao().vID_CMP);
    if (!cmp)
        return;
    // Effects with a blank origin are passed over, and the others gather in one sorted list.
    for (const TLinhaAtivo &l : m_ativos->DoDono(chave, *cmp, false))
        if (!l.org.trimmed().isEmpty())
            origens = Uteis::ListInsertSorted(l.org.trimmed(), origens);
}

// Steps 1 to 12 of the base statistics.
void TMontaAliado::Base(const TMestreAliado &m)
{
    TEstadoCriatura &e = EstadoCriatura();
    TEstadoAliado &ea = EstadoAliado();
    TValoresAliado &v = ea.v;
    const TRegistroCriatura &r = e.registro;
    const auto col = [&](const char *c) { return r.value(QString::fromLatin1(c)); };

    // 1-2. A familiar is a magical beast of its master's level; the type record.
    if (entrada.tipo == QLatin1String("Familiar") && v.tipo == QLatin1String("Animal")) {
        // Type and hit dice change together, before the type record and the base attack are read.
        // With a master of level 7 an animal familiar counts 7 hit dice and takes the attack
        // progression of "Besta Mágica".
        v.tipo = QStringLiteral("Besta Mágica");
        v.textoDv = QString::number(m.nivel);
    }
    e.registroTipo = RegistroTipoAliado(v.tipo);
    // 3. Critical immunity.
    ea.imuneCritico =
        Uteis::ListContains(col("TIPO").toLower(), QStringLiteral("constructo,elemental,limo,morto-vivo,planta"), true,
                            true, true) ||
        Uteis::ListContains(col("SUBTIPO").toLower(), QStringLiteral("enxame,paraelementa,gaki"), true, true, true);
    // 4. Hit dice.
    CriaturaRegras().dadosVida = NumeroCriatura(v.textoDv, 1);
    // 5. Catalogue texts.
    e.tamanho = col("TAMANHO");
    // The ecology texts are only the starting point, since Modelo applies the template's rules to
    // them. They therefore have to be filled here first.
    v.ambiente = col("AMBIENTE");
    v.clima = col("CLIMA");
    v.organizacao = col("ORGANIZACAO");
    v.tendencias[0] = col("TENDENCIAF");
    v.tendencias[1] = col("TENDENCIA1");
    v.tendencias[2] = col("TENDENCIA2");
    e.rd() = col("RD") + col("RD_TIPO");
    v.descricao = col("DESCRICAO");
    v.racial = col("RACIAL");
    e.idClasse = col("ID_CLA");
    v.idClasse = e.idClasse;
    v.nivClasse = col("NIV_CLA");
    v.espaco = col("ESPACO");
    v.alcance = col("ALCANCE");
    v.progClasse = col("PROG_CLAS");
    v.progTamanho = col("PROG2_TM");
    v.rm = NumeroCriatura(col("RM"));
    e.rm = v.rm;
    v.ajuste = NumeroCriatura(col("AJUSTENIVEL"));
    // Three save codes in the order Fortitude, Reflex, Will. SalvasTipo may replace them when the
    // type ends up different from the catalogue's.
    v.codigos = {NumeroCriatura(col("FORTITUDE")), NumeroCriatura(col("REFLEXOS")), NumeroCriatura(col("VONTADE"))};
    v.progDv = col("PROG2_DE");
    // The starting challenge. Class levels, the template and extra hit dice each work on this
    // running value later.
    e.nd = Real(col("ND"));
    // 6. Movement row 0.
    e.movimento()[0] = {col("DESL_TERRA"), col("DESL_NADO"), col("DESL_ESCALA"), col("DESL_VOO"), col("TIPO_VOO"),
                        col("DESL_ESCAVA")};
    // 7. Racial armour under the ally key.
    ArmaduraRacial(r, e.dono);
    // 8. Source line.
    ea.fonte = QStringLiteral("Criatura: ") + col("MONSTRO") + QLatin1Char(' ') + Uteis::SourceBooks(col("ID_FON")) +
               QStringLiteral(" Página: ") + col("PAGINA");
    // 9. Base attack.
    CriaturaRegras().bba = BaseAtaque(e.registroTipo.value(QStringLiteral("BBA")), CriaturaRegras().dadosVida);
    // 10. Advancement by size.
    v.tamanho = AvancoPorTamanho(v.textoDv, v.progDv, v.progTamanho, e.tamanho, v.atributos, v.espaco, v.alcance, e.nd);
    // 11. Modifiers.
    for (int i = 0; i < 6; ++i)
        CriaturaRegras().modificadores[i] = Modificador(v.atributos[i]);
    // 12. The creature's spell-like abilities.
    AcrescentaMagicas(e, QStringLiteral("ID_MON"), e.id, QStringLiteral("MON_") + e.id.trimmed(), true);
}

// 13. Class levels: the hit-dice text beyond the creature's own dice.
void TMontaAliado::Classe()
{
    TEstadoCriatura &e = EstadoCriatura();
    TEstadoAliado &ea = EstadoAliado();
    TValoresAliado &v = ea.v;
    // Without a class record every hit die is racial and the base attack from Base stands. The
    // class levels are set to 0 explicitly because later steps read them.
    if (e.registroClasse.isEmpty()) {
        v.niveisClasse = 0;
        v.dvRaciais = NumeroCriatura(v.textoDv, 1);
        e.niveisClasse = 0;
        return;
    }
    const auto cl = [&](const char *c) { return e.registroClasse.value(QString::fromLatin1(c)); };
    e.idClasse = cl("ID");
    v.idClasse = e.idClasse;
    v.dadoClasse = cl("DV");
    // A creature with 4 dice of its own and a text of "7" has 4 racial dice and 3 class levels. A
    // text equal to its own dice gives 0 levels, but the class is still recorded.
    v.dvRaciais = NumeroCriatura(e.registro.value(QStringLiteral("QTD_DV")));
    v.niveisClasse = NumeroCriatura(v.textoDv, v.dvRaciais) - v.dvRaciais;
    e.niveisClasse = v.niveisClasse;
    e.tabelaClasse = {{e.idClasse, QString::number(v.niveisClasse)}};
    // Racial dice and class levels follow separate progressions, so the attack is added up in two
    // parts and replaces the single one from Base. A part with fewer than 1 die or level adds 0.
    CriaturaRegras().bba = (v.dvRaciais < 1 ? 0 : BaseAtaque(e.registroTipo.value(QStringLiteral("BBA")), v.dvRaciais)) +
                           (v.niveisClasse >= 1 ? BaseAtaque(cl("BBA"), v.niveisClasse) : 0);
    ea.fonte += QStringLiteral("; Classe: ") + cl("CLASSE") + QLatin1Char(' ') + Uteis::SourceBooks(cl("ID_FON")) +
                QStringLiteral(" Página: ") + cl("PAGINA");
    // Each class level raises the challenge by 1, so a creature of challenge 2 with 3 levels
    // stands at 5. NdAvanco leaves these levels out so as not to count them twice.
    e.nd += v.niveisClasse;
}

// 14. The one template.
void TMontaAliado::Modelo(const TMestreAliado &m)
{
    TEstadoCriatura &e = EstadoCriatura();
    TEstadoAliado &ea = EstadoAliado();
    TValoresAliado &v = ea.v;
    const QString nome = v.a.modelo;
    // Without a template the registers stay as Monta cleared them, and SalvasTipo takes that as
    // "no template".
    if (nome.trimmed().isEmpty())
        return;
    TRegistroCriatura &reg = e.registroModelo1;
    reg = LinhaAliado(QStringLiteral("SELECT * FROM modelo WHERE MODELO = ?"), {nome});
    e.idModelo1 = reg.value(QStringLiteral("ID"));
    const QString id = e.idModelo1;
    const auto c = [&](const char *col) { return reg.value(QString::fromLatin1(col)); };
    // The type looked up is the present one, so a familiar that became "Besta Mágica" is judged as
    // such and not as an animal.
    const TRegistroCriatura tipo = LinhaAliado(QStringLiteral("SELECT ID FROM tipo WHERE NOME = ?"), {v.tipo});
    ea.resumo += QStringLiteral("<MOD>") + id + QStringLiteral("</MOD>");
    // 2. Applicability by type.
    const QString idTipo = QString::number(NumeroCriatura(tipo.value(QStringLiteral("ID"))));
    // An unknown template and one that does not list this type are both refused with a warning,
    // and the build goes on. Record, id and argument are cleared so that later steps see no
    // template.
    if (reg.isEmpty() || !Uteis::ListContains(idTipo, c("TIPO_APLICA"), true, true, true)) {
        m_form.Alerta(QStringLiteral("Este Modelo não se Aplica a esta Criatura"));
        reg.clear();
        e.idModelo1.clear();
        v.a.modelo.clear();
        return;
    }
    // 3. Name: a lycanthrope takes its master's race.
    if (c("MONSTRO").contains(QLatin1Char('%'))) {
        // The first "%" gives way to the name: "% Esqueleto" with the creature "Lobo" becomes
        // "Lobo Esqueleto". A template name without "%" leaves the creature's name alone.
        QString n = c("MONSTRO");
        const QString quem = entrada.fonte == QLatin1String("Licantropia") ? m.raca : v.nome;
        v.nome = n.replace(n.indexOf(QLatin1Char('%')), 1, quem);
    }
    // 4. Type.
    v.tipo = TipoModelo(v.tipo, c("TIPO"));
    // Read again because the template may have changed the type, and the steps after this one use
    // the record.
    e.registroTipo = RegistroTipoAliado(v.tipo);
    // 5. Hit die.
    if (c("DV").trimmed() == QLatin1String("++")) {
        // "++" raises the creature's own die and leaves the class die alone, while a normal rule
        // is applied to both.
        v.dado = SobeDado(v.dado);
    } else {
        v.dado = RegraTexto(v.dado, c("DV"));
        v.dadoClasse = RegraTexto(v.dadoClasse, c("DV"));
    }
    // 6. Hit dice and base attack.
    CriaturaRegras().dadosVida = NumeroCriatura(v.textoDv, 1);
    CriaturaRegras().bba = BaseAtaque(e.registroTipo.value(QStringLiteral("BBA")), CriaturaRegras().dadosVida);
    // 7-8. Abilities from the argument scores; templates 51 and 61 as in the bestiary.
    for (int i = 0; i < 6; ++i)
        v.atributos[i] = RegraAtributo(NumeroCriatura(v.a.atributos[i], 0), NumeroCriatura(c(kColAtributoAliado[i]), 0),
                                       c(kColModoAliado[i]));
    // These two adjust the scores after the general rule and before the modifiers are taken from
    // them. Template 51 also receives the dice text, class levels and racial dice, so the shared
    // level count is brought into line afterwards.
    if (id.trimmed() == QLatin1String("51")) {
        AplicaModelo51(v.atributos, v.textoDv, v.niveisClasse, v.dvRaciais);
        e.niveisClasse = v.niveisClasse;
    } else if (id.trimmed() == QLatin1String("61")) {
        LimitaAtributos(v.atributos);
    }
    // 9. Modifiers.
    for (int i = 0; i < 6; ++i)
        CriaturaRegras().modificadores[i] = Modificador(v.atributos[i]);
    // 10. Subtypes.
    v.subtipos = SubtiposModelo(v.subtipos, c("SUBTIPO"), v.tipo);
    // 11-12. Size and ecology.
    e.tamanho = RegraTexto(e.tamanho, c("TAMANHO"));
    // The size record is looked up again after the template's rule, so it belongs to the final
    // size and not to the one Base found.
    v.tamanho = RegistroTamanho(e.tamanho);
    v.ambiente = RegraTexto(v.ambiente, c("AMBIENTE"));
    v.clima = RegraTexto(v.clima, c("CLIMA"));
    v.organizacao = RegraTexto(v.organizacao, c("ORGANIZACAO"));
    v.tendencias[0] = RegraTexto(v.tendencias[0], c("TENDENCIAF"));
    v.tendencias[1] = RegraTexto(v.tendencias[1], c("TENDENCIA1"));
    v.tendencias[2] = RegraTexto(v.tendencias[2], c("TENDENCIA2"));
    // 13. Benefits.
    const QString origem = QStringLiteral("MOD_") + id.trimmed();
    // The origin starts with "MOD_", which OrigemDoConstrutor recognises, so the next build can
    // withdraw these benefits.
    BeneficiosModelo(reg, origem);
    // 14-17. Description, challenge, movement row 1, level adjustment.
    v.descricao += QLatin1Char('\r') + c("DESCRICAO");
    // The template's challenge is added to the running one: 2 on top of 5 gives 7. It is kept
    // apart in ndModelo because the rows by hit dice may still change it before step 20 settles
    // e.nd.
    v.ndModelo = Real(c("ND")) + e.nd;
    MovimentoModelo(e.movimento(), c("DESL_TERRA"), c("DESL_NADO"), c("DESL_VOO"), c("TIPO_VOO"));
    v.ajuste += NumeroCriatura(c("AJUSTENIVEL"));
    // 18. Template feats into the ally's feat table.
    const qlonglong idNum = NumeroCriatura(id);
    // The feats go into entrada.talentos, which Monta copies to the creature after the last
    // figures. This is the one place in the build that changes the loaded input.
    for (const TRegistroCriatura &l :
         LinhasCriatura(QStringLiteral("SELECT ID_TAL, TIPO FROM monstro_tal WHERE ID_MOD = ? ORDER BY ID"), {idNum})) {
        const QString idTal = QString::number(NumeroCriatura(l.value(QStringLiteral("ID_TAL"))));
        AcrescentaTalentoAliado(entrada.talentos, idTal,
                                Uteis::FeatLookup(idTal, QStringLiteral("TALENTO"), QString()),
                                l.value(QStringLiteral("TIPO")));
    }
    // 19. Rows by hit dice, as in the bestiary: each row's challenge, resistance, reduction
    // and quality.
    LinhasModeloDv(e, m_proprios->passos, id, NumeroCriatura(v.textoDv), v.ndModelo);
    // 20. Template spell-like abilities; the challenge.
    AcrescentaMagicas(e, QStringLiteral("ID_MOD"), id, origem, true);
    e.nd = RegraNumero(e.nd, v.ndModelo);
    // 21. Armour by size; the source line.
    ArmaduraModelo(id, e.tamanho, e.dono, origem);
    ea.fonte += FonteModelo(reg);
}

// 16. Challenge of hit dice beyond the catalogue's (class levels are counted by the class).
void TMontaAliado::NdAvanco()
{
    TEstadoCriatura &e = EstadoCriatura();
    TValoresAliado &v = EstadoAliado().v;
    const QString qtd = e.registro.value(QStringLiteral("QTD_DV"));
    // With 4 dice in the catalogue, a text of "7" and 3 class levels, 7 - 3 = 4 and nothing is
    // added. The same text without class levels leaves 3 dice beyond the catalogue, and the
    // challenge rises.
    if (NumeroCriatura(qtd) >= NumeroCriatura(v.textoDv) - v.niveisClasse)
        return;
    // A class counts whether it was loaded as a record or is only named in the creature's own row.
    // The digit test keeps a blank id from passing as a class.
    const bool comClasse = TemDigitoAliado(e.registroClasse.value(QStringLiteral("ID"))) ||
                           TemDigitoAliado(e.registro.value(QStringLiteral("ID_CLA")));
    e.nd += NdAvancado(v.textoDv, qtd, v.nivClasse, comClasse, e.registroTipo.value(QStringLiteral("ND_DV")));
}

// 17. Special abilities, as the bestiary builds them.
void TMontaAliado::Especiais()
{
    TEstadoCriatura &e = EstadoCriatura();
    // The bestiary's step works on the creature's state alone, so racial dice and class levels are
    // copied over first, after the template has had its chance to change them.
    e.dvRaciais = EstadoAliado().v.dvRaciais;
    e.niveisClasse = EstadoAliado().v.niveisClasse;
    e.regeneracao = 0;
    m_proprios->passos.Especiais(e);
}

// 18. Row 2: the better of the creature's and the template's speeds.
void TMontaAliado::Movimento()
{
    // Rows 0 and 1 have to be filled by now. Without a template row 1 is still blank from the
    // reset.
    JuntaMovimento(EstadoCriatura().movimento());
}

// 19. A new type brings its save codes (the template's when one applies) and hit die.
void TMontaAliado::SalvasTipo()
{
    TEstadoCriatura &e = EstadoCriatura();
    TValoresAliado &v = EstadoAliado().v;
    // Compared with the catalogue's type, so a familiar that became "Besta Mágica" passes this
    // test even without a template.
    if (v.tipo == e.registro.value(QStringLiteral("TIPO")))
        return;
    const bool modelo = !e.registroModelo1.isEmpty();
    const TRegistroCriatura &fonte = modelo ? e.registroModelo1 : e.registroTipo;
    // The two tables name the save columns differently: row 0 is for the type record, row 1 for
    // the template. `modelo` used as an index picks the row, false being 0 and true 1.
    const char *cols[2][3] = {{"FORT", "REF", "VON"}, {"FORTITUDE", "REFLEXOS", "VONTADE"}};
    for (int i = 0; i < 3; ++i)
        v.codigos[i] = int(RegraNumero(v.codigos[i], NumeroCriatura(fonte.value(QString::fromLatin1(cols[modelo][i])))));
    // With a template the hit die was already settled in Modelo, so the type's die is applied only
    // without one.
    if (!modelo)
        v.dado = RegraTexto(v.dado, e.registroTipo.value(QStringLiteral("DV")));
}

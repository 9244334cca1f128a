/*
 * Builds a creature's statistics by running a fixed chain of steps over a working Construcao and
 * the shared creature, rules and interpreter states. The catalogue row is read first; size growth,
 * class, templates, the user's size, movement, saves and benefits are then layered on it, so a
 * step depends on the values left by earlier ones. The panel supplies the user's choices, and the
 * passos object handles feats, magic and special qualities. Armour and other bonuses are stored as
 * benefit rows, and the saves add up theirs at the end. A savepoint and copies of the state undo a
 * failed build.
 */
#include "MontaCriatura.h"
#include "MontaCriaturaComum.h"

using namespace Criaturas;

namespace Criaturas {

// Runs a query and returns its rows keyed by upper-case column name, so look-ups must use upper
// case. A null column becomes an empty string and cannot be told from blank text afterwards.
QVector<TRegistroCriatura> LinhasCriatura(const QString &sql, const QVariantList &valores)
{
    Sql::Comando q = Regras::Banco().Prepara(sql);
    // Placeholders count from 1 while the list counts from 0. Text is bound as text and everything
    // else as a 64-bit integer, so callers wrap numbers in qlonglong and should not pass
    // fractions.
    for (int i = 0; i < valores.size(); ++i) {
        const QVariant &v = valores[i];
        if (v.typeId() == QMetaType::QString)
            q.bind(i + 1, v.toString());
        else
            q.bind(i + 1, v.toLongLong());
    }
    QVector<TRegistroCriatura> r;
    while (q.step()) {
        TRegistroCriatura l;
        for (int c = 0; c < q.colunas(); ++c)
            l.insert(q.nome(c).toUpper(), q.nulo(c) ? QString() : RecordText::SqliteValue(q.handle(), c));
        r << l;
    }
    return r;
}

// The size table's row as columns.
TRegistroCriatura RegistroTamanho(const QString &nome)
{
    TRegistroCriatura r;
    Uteis::RecordReader leitor(Uteis::SizeRecord(nome));
    if (!leitor.next())
        return r;
    // The back-reference ties a closing tag to its own opening name, and the lazy match stops at
    // the first such close. The dot option lets a value span several lines.
    static const QRegularExpression tag(QStringLiteral("<([A-Za-z_0-9]+)>(.*?)</\\1>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    auto it = tag.globalMatch(leitor.row().toString());
    while (it.hasNext()) {
        const auto m = it.next();
        r.insert(m.captured(1).toUpper(), m.captured(2));
    }
    return r;
}

// Stores the creature's own armour bonuses as separate rows under the given owner, one for each
// kind, so that they can be told apart by type when benefits are summed.
void ArmaduraRacial(const TRegistroCriatura &r, const QString &dono)
{
    // Amounts below 1 write no row, so blank, zero and negative columns leave nothing behind.
    auto ca = [&](const QString &tipo, int valor) {
        if (valor >= 1)
            Uteis::SetBEN(QStringLiteral("<CA>"), QStringLiteral("1"), QStringLiteral("BF"), tipo, QString::number(valor),
                          QStringLiteral("M"), QStringLiteral("Raça"), dono, 0);
    };
    ca(QStringLiteral("DEF"), Int(r.value(QStringLiteral("CA_DEFLEXAO"))));
    ca(QStringLiteral("NAT"), Int(r.value(QStringLiteral("CA_MATURAL"))));
    const int bon = Int(r.value(QStringLiteral("CA_BON")));
    const QString out = r.value(QStringLiteral("CA_OUT")).trimmed();
    // Translates the wording of CA_OUT into the bonus code. The match is exact, accents included:
    // CA_BON 2 with "Sagrado" stores a SAG bonus of 2, while a wording outside this table adds
    // nothing.
    static const QHash<QString, QString> tipos{{QStringLiteral("Deflexão"), QStringLiteral("DEF")},
                                               {QStringLiteral("Intuição"), QStringLiteral("INÇ")},
                                               {QStringLiteral("Velocidade"), QStringLiteral("VEL")},
                                               {QStringLiteral("Racial"), QStringLiteral("RAC")},
                                               {QStringLiteral("Profano"), QStringLiteral("PRF")},
                                               {QStringLiteral("Sagrado"), QStringLiteral("SAG")}};
    if (tipos.contains(out))
        ca(tipos.value(out), bon);
}

// Returns the size row in force after advancement and changes size, abilities, space, reach and
// challenge through its reference parameters. Callers must compare the size before and after to
// learn whether the creature grew.
TRegistroCriatura AvancoPorTamanho(const QString &textoDv, const QString &progDv, const QString &progTamanho,
                                   QString &tamanho, std::array<int, 6> &atributos, QString &espaco, QString &alcance,
                                   double &nd)
{
    // With no threshold, or with dice below it, the reference parameters stay untouched. For a
    // threshold of 8, 7 dice keep the size and 8 dice advance it.
    if (progDv.trimmed().isEmpty() || Int(textoDv, 1) < Int(progDv, 0))
        return RegistroTamanho(tamanho);
    // The step is looked up by the old size and the target together, so this query has to run
    // before tamanho is overwritten below.
    const QVector<TRegistroCriatura> linhas =
        Linhas(QStringLiteral("SELECT * FROM tamanho WHERE ANTERIOR = ? and ATUAL = ?"), {tamanho, progTamanho});
    const TRegistroCriatura linha = linhas.isEmpty() ? TRegistroCriatura() : linhas.first();
    tamanho = RegraTexto(tamanho, progTamanho);
    const char *cols[3] = {"FORCA", "DESTREZA", "CONSTITUICAO"};
    // A score of 0 stays 0 instead of gaining the size increase; a Strength of 0 does not become 8
    // when the row gives 8.
    for (int i = 0; i < 3; ++i)
        if (atributos[i] != 0)
            atributos[i] += Int(linha.value(QString::fromLatin1(cols[i])));
    espaco = linha.value(QStringLiteral("ESPACO"));
    alcance = linha.value(QStringLiteral("ALCANCE"));
    // Growing into a size whose table ID is 6 or higher also raises the challenge by 1.
    if (Int(linha.value(QStringLiteral("ID"))) >= 6)
        nd += 1;
    return linha;
}

// Stores a template's damage reduction and its free-form benefits under the template's origin. The
// reduction needs both its amount and its type; one without the other is ignored.
void BeneficiosModelo(const TRegistroCriatura &m, const QString &origem)
{
    const auto v = [&](const char *col) { return m.value(QString::fromLatin1(col)); };
    if (!v("RD").trimmed().isEmpty() && !v("RD_TIPO").trimmed().isEmpty())
        Uteis::Beneficio_(QStringLiteral("<BF>|<RD>") + v("RD") + v("RD_TIPO") + QLatin1Char('|'), QStringLiteral("M"),
                          QStringLiteral("BF"), origem, 0);
    if (!v("BENEFICIOS").isEmpty())
        Uteis::Beneficio_(v("BENEFICIOS"), QStringLiteral("M"), QStringLiteral("BF"), origem, 0);
}

// Takes the template rows whose hit-dice range contains dv, both ends included: a row from 4 to 7
// applies at 4 and at 7 but not at 8. The row is handed to the passos object after its challenge
// is worked in.
void LinhasModeloDv(TEstadoCriatura &e, IPassosCriatura &passos, const QString &idModelo, int dv, double &ndModelo)
{
    for (const TRegistroCriatura &l :
         Linhas(QStringLiteral("SELECT * FROM modelo_dv WHERE ID_MOD = ? and DV_I <= ? and DV_F >= ?"),
                {qlonglong(Int(idModelo)), qlonglong(dv), qlonglong(dv)})) {
        const double nd = Real(Uteis::ValorVariavel(l.value(QStringLiteral("ND")), 2, Int(e.idClasse), 0));
        ndModelo = RegraNumero(ndModelo, nd) + e.nd;
        passos.LinhaModeloDv(e, l);
    }
}

// Template armour depends on the size as well as the template, so call this once the template's
// own size change has been applied to the tamanho passed in.
void ArmaduraModelo(const QString &idModelo, const QString &tamanho, const QString &dono, const QString &origem)
{
    const QVector<TRegistroCriatura> linhas = Linhas(
        QStringLiteral("SELECT CA_MATURAL, OUTROS FROM modelo_tm WHERE ID_MOD = ? and TAMANHO = ?"), {qlonglong(Int(idModelo)), tamanho});
    const TRegistroCriatura tm = linhas.isEmpty() ? TRegistroCriatura() : linhas.first();
    if (Int(tm.value(QStringLiteral("CA_MATURAL"))) >= 1)
        Uteis::SetBEN(QStringLiteral("<CA>"), QStringLiteral("1"), QStringLiteral("BF"), QStringLiteral("NAT"),
                      tm.value(QStringLiteral("CA_MATURAL")), QStringLiteral("M"), QStringLiteral("Modelo"), dono, 0);
    if (!tm.value(QStringLiteral("OUTROS")).isEmpty())
        Uteis::Beneficio_(QStringLiteral("<BF>|") + tm.value(QStringLiteral("OUTROS")), QStringLiteral("M"),
                          QStringLiteral("BF"), origem, 0);
}

// Begins with a semicolon because the result is appended to a source line that already names the
// creature.
QString FonteModelo(const TRegistroCriatura &m)
{
    return QStringLiteral("; Modelo: ") + m.value(QStringLiteral("MODELO")) + QLatin1Char(' ') +
           Uteis::SourceBooks(m.value(QStringLiteral("ID_FON"))) + QStringLiteral(" Página: ") + m.value(QStringLiteral("PAGINA"));
}

// Merges movement row 0 (creature) and row 1 (template) into row 2, column by column: 9 against 12
// gives 12. All three rows must already have six columns.
void JuntaMovimento(QVector<QStringList> &m)
{
    for (int col : {0, 1, 2, 3, 5})
        m[2][col] = Uteis::FormatDecimal(QString(), QStringLiteral("V"), std::max(Real(m[0][col]), Real(m[1][col])));
    // Column 4 holds the kind of flight, which is text and has no maximum, so it is combined by
    // name rather than by number.
    m[2][4] = Uteis::ManeuverabilityName(m[0][4], m[1][4], 0);
}

}

// A null passos selects the built-in m_semPassos, so the steps can call through m_passos without
// testing it. A passos that is given is kept as a pointer and must outlive the builder.
TMontaCriatura::TMontaCriatura(IPainelCriatura &painel, IPaginaCriatura &pagina, IPassosCriatura *passos)
    : m_painel(painel), m_pagina(pagina), m_passos(passos ? passos : &m_semPassos)
{
}

// Runs the whole build in order, with passo reporting progress to an optional hook. On an
// exception the earlier state is put back and the same exception goes on to the caller, who must
// be ready to catch it.
void TMontaCriatura::MontaMON(const TArgumentosCriatura &a)
{
    Uteis::ProcAtual() = QStringLiteral("TFrmMonstros.MontaMON");
    Uteis::TraceProc();
    TSessao &s = Sessao();
    s.vMontando = true;
    // Every way out lowers the flag, so the pane and the pollers never stay dead; a
    // failed build leaves the creature, its rows and the page of the last good one.
    const TEstadoCriatura antes = EstadoCriatura();
    // The interpreter state is saved field by field, so a new creature field there that a build
    // changes must be added both here and in the catch block.
    const TCriaturaRegras regrasAntes = CriaturaRegras();
    const QString donoAntes = EstadoInterpretador().donoCriatura;
    const QString rdAntes = EstadoInterpretador().reducaoDanoCriatura;
    const QVector<QStringList> movAntes = EstadoInterpretador().movimentoCriatura;
    const bool surpresaAntes = EstadoInterpretador().surpresaCriatura;
    // Opened before the reset deletes the old benefit rows, so a rollback brings them back along
    // with undoing the new ones.
    Regras::Banco().Prepara(QStringLiteral("SAVEPOINT monta_criatura")).run();
    try {
        Construcao c;
        c.a = a;
        TEstadoCriatura &e = EstadoCriatura();
        auto passo = [&](int n) {
            if (aposPasso)
                aposPasso(n);
        };

        // 2. Reset. Only this builder's own rows go: allies, combatants and effects keep theirs.
        e.niveisClasse = 0;
        e.regeneracao = 0;
        e.pv = 0;
        CriaturaRegras().deslocamentoReduzido = false;
        e.especiais.clear();
        e.magicas.clear();
        e.talentos.clear();
        e.listaTalentos.clear();
        e.vagasTalento = 0;
        e.rm = 0;
        e.resumo.clear();
        e.dono = kDono;
        Uteis::IniciaCriatura(kDono);
        Sql::Comando del = Regras::Banco().Prepara(QStringLiteral("delete from benmon where ID_PM = ?"));
        del.bind(1, kDono);
        del.run();
        passo(2);

        // 3. Arguments.
        c.dvRaciais = Int(a.qtdDv, 1);
        for (int i = 0; i < 6; ++i)
            c.atributos[i] = Int(a.atributos[i], 0);
        CriaturaRegras().dadosVida = Int(a.qtdDv, 1);
        // The dice are kept as text beside the number because a fraction such as "1/2" cannot be
        // held in an integer; Modelo needs the fraction.
        c.textoDv = a.qtdDv;

        // Le takes the catalogue row from EstadoCriatura().registro, and the base attack below
        // takes registroTipo from the same state, so both must be loaded by now.
        Le(c);
        passo(4);
        Fonte(c);
        CriaturaRegras().bba = BaseAtaque(e.registroTipo.value(QStringLiteral("BBA")), CriaturaRegras().dadosVida);
        passo(6);
        LigacaoRaca(c);
        passo(7);
        AvancoTamanho(c);
        passo(8);
        // Modifiers are derived after AvancoTamanho, which may have raised scores, and before the
        // feat and magic steps run. Any later change to the scores has to derive them again, as
        // Modelo and SalvasModelo do.
        for (int i = 0; i < 6; ++i)
            CriaturaRegras().modificadores[i] = Modificador(c.atributos[i]);
        m_passos->Talentos(e, c.vagas);
        m_passos->HabilidadesMagicas(e);
        passo(11);
        Classe(c);
        passo(12);
        // Templates can multiply the racial dice, so the count before them is kept for
        // VagasModelos, which receives both figures.
        const int dvAntes = c.dvRaciais;
        Modelo(c, 1);
        Modelo(c, 2);
        m_passos->VagasModelos(e, dvAntes, c.dvRaciais, c.semClasse, c.semMente, c.linhasModelo, c.vagas);
        passo(13);
        // Has to follow both templates, because they may change the size that the user's pick is
        // compared with.
        CaixaTamanho(c);
        BaseComClasse(c);
        passo(15);
        NdAvanco(c);
        e.dvRaciais = c.dvRaciais;
        m_passos->Especiais(e);
        passo(17);
        Movimento(c);
        Subtipos(c);
        passo(19);
        // Settles the save progressions and caps the scores first; Salvas then reads the
        // progressions, and Somas adds the modifiers.
        SalvasModelo(c);
        passo(20);
        NiveisClasse(c);
        Salvas(c);
        passo(22);
        // Chosen feats come before Somas, which gathers the benefits of the feats listed in the
        // state.
        m_passos->TalentosEscolhidos(e, c.vagas);
        Somas(c);
        passo(24);
        Pagina(c);
        // The scores themselves are published only at the end, although their modifiers were
        // published along the way.
        for (int i = 0; i < 6; ++i)
            CriaturaRegras().atributos[i] = c.atributos[i];
        Regras::Banco().Prepara(QStringLiteral("RELEASE monta_criatura")).run();
    } catch (...) {
        // An error during the rollback is swallowed so that the state below is still restored and
        // the final throw passes on the original failure. ROLLBACK TO leaves the savepoint open in
        // SQLite, hence the RELEASE after it.
        try {
            Regras::Banco().Prepara(QStringLiteral("ROLLBACK TO monta_criatura")).run();
            Regras::Banco().Prepara(QStringLiteral("RELEASE monta_criatura")).run();
        } catch (...) {
        }
        EstadoCriatura() = antes;
        CriaturaRegras() = regrasAntes;
        TEstadoInterpretador &i = EstadoInterpretador();
        i.donoCriatura = donoAntes;
        i.reducaoDanoCriatura = rdAntes;
        i.movimentoCriatura = movAntes;
        i.surpresaCriatura = surpresaAntes;
        // A page left half built by the failure is closed, so it does not remain under
        // construction for the next build.
        if (Uteis::PaginaEmConstrucao())
            Uteis::FecharPagina();
        s.vMontando = false;
        throw;
    }
    s.vMontando = false;
    Uteis::ProcAtual() = QStringLiteral("TFrmMonstros.MontaMON_End");
    Uteis::TraceProc();
}

// 4. The catalogue row, and the creature's own armour-class rows.
void TMontaCriatura::Le(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    const TRegistroCriatura &r = e.registro;
    auto v = [&](const char *col) { return r.value(QString::fromLatin1(col)); };
    e.id = v("ID");
    c.nome = v("MONSTRO");
    c.tipo = v("TIPO");
    c.subtipos = v("SUBTIPO");
    e.tamanho = v("TAMANHO");
    c.dado = v("DV");
    c.ambiente = v("AMBIENTE");
    c.clima = v("CLIMA");
    c.organizacao = v("ORGANIZACAO");
    c.tendencia = v("TENDENCIAF");
    e.rd() = v("RD") + v("RD_TIPO");
    c.descricao = v("DESCRICAO");
    c.racial = v("RACIAL");
    e.idClasse = v("ID_CLA");
    c.nivClasse = v("NIV_CLA");
    c.espaco = v("ESPACO");
    c.alcance = v("ALCANCE");
    c.progClasse = v("PROG_CLAS");
    c.progTamanho = v("PROG2_TM");
    c.rm = Int(v("RM"));
    e.rm = c.rm;
    c.ajuste = Int(v("AJUSTENIVEL"));
    // A progression of 12 means a good save and any other number a poor one; Salvas makes that
    // test. The order is Fortitude, Reflex, Will throughout.
    c.progressoes = {Int(v("FORTITUDE")), Int(v("REFLEXOS")), Int(v("VONTADE"))};
    c.progDv = v("PROG2_DE");
    c.textoNd = v("ND");
    e.nd = Real(v("ND"));
    QVector<QStringList> &m = e.movimento();
    // All rows are sized up front because JuntaMovimento reads row 1 even when no template filled
    // it. Row 0 follows the column order that function expects, with the kind of flight at index
    // 4.
    m = QVector<QStringList>(4, QStringList(6));
    m[0] = {v("DESL_TERRA"), v("DESL_NADO"), v("DESL_ESCALA"), v("DESL_VOO"), v("TIPO_VOO"), v("DESL_ESCAVA")};

    ArmaduraRacial(r, kDono);
}

// 5. Which books and pages the creature comes from.
void TMontaCriatura::Fonte(Construcao &c)
{
    const TRegistroCriatura &r = EstadoCriatura().registro;
    const QString fon = r.value(QStringLiteral("ID_FON"));
    // Source 99 marks a creature made by a user: the line credits the session's user instead of a
    // book and page.
    if (fon.trimmed() != QLatin1String("99"))
        c.fonte = QStringLiteral("Criatura: ") + r.value(QStringLiteral("MONSTRO")) + QLatin1Char(' ') +
                  Uteis::SourceBooks(fon) + QStringLiteral(" Página: ") + r.value(QStringLiteral("PAGINA"));
    else
        c.fonte = QStringLiteral("Criatura ") + r.value(QStringLiteral("MONSTRO")) + QStringLiteral(" Criada por ") +
                  Sessao().vUsuario;
}

// 7. A playable race with a class of its own takes that class.
void TMontaCriatura::LigacaoRaca(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    const QString nome = e.registro.value(QStringLiteral("MONSTRO"));
    const TRegistroCriatura raca =
        Linha(QStringLiteral("SELECT ID_CLA FROM raca WHERE ID_MON = ?"), {qlonglong(Int(e.id))});
    // Without a class id in the race row, the creature's name is withdrawn from the panel's
    // classes, so an entry added for it does not linger.
    if (!TemDigito(raca.value(QStringLiteral("ID_CLA")))) {
        m_painel.RetiraClasse(nome);
        return;
    }
    m_painel.AcrescentaClasse(nome);
    // The level is raised to the catalogue's dice but never lowered: with QTD_DV 3, level 1
    // becomes 3 and level 5 stays.
    const int qtd = Int(e.registro.value(QStringLiteral("QTD_DV")));
    if (m_painel.NivelIndice() < 0 || Int(m_painel.Nivel()) < qtd)
        m_painel.SelecionaNivel(QString::number(qtd));
    m_painel.ZeraDadosVida();
    // The class is found by the creature's own name, and Classe reads this id when it has no class
    // record yet.
    e.idClasse = QString::number(IdPorNome(QStringLiteral("classe"), QStringLiteral("CLASSE"), nome));
    Q_UNUSED(c);
}

// 8. Hit dice at the advancement threshold grow the creature a size.
void TMontaCriatura::AvancoTamanho(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    // AvancoPorTamanho overwrites e.tamanho, so the old size must be copied first to detect
    // growth.
    const QString antes = e.tamanho;
    c.tamanho = AvancoPorTamanho(c.textoDv, c.progDv, c.progTamanho, e.tamanho, c.atributos, c.espaco, c.alcance, e.nd);
    // Grown a size, its natural armour thickens by the size table's step (+2 to Large).
    const int natural = Int(c.tamanho.value(QStringLiteral("CA_NATURAL")));
    // Without growth c.tamanho is simply the row of the current size, whose natural armour must
    // not be added as a gain. The ANTERIOR test confirms that the row describes the step just
    // taken.
    if (e.tamanho != antes && c.tamanho.value(QStringLiteral("ANTERIOR")) == antes && natural >= 1)
        Uteis::SetBEN(QStringLiteral("<CA>"), QStringLiteral("1"), QStringLiteral("BF"), QStringLiteral("NAT"),
                      QString::number(natural), QStringLiteral("M"), QStringLiteral("Tamanho"), kDono, 0);
}

// 12. The class record of the levels added to the creature.
void TMontaCriatura::Classe(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    // A class record already in the state is kept; the query runs only when there is none and the
    // id contains a digit.
    if (e.registroClasse.isEmpty() && TemDigito(e.idClasse))
        e.registroClasse = Linha(QStringLiteral("SELECT ATRIBUTOS, BBA, CLASSE, DV, FORT, ID, ID_FON, INICIAL, PAGINA, "
                                                "PRC_NIV, REFL, VONT FROM classe WHERE ID = ?"),
                                 {qlonglong(Int(e.idClasse))});
    // No record means no class: the level count stays at the 0 set by the reset, which Salvas
    // later uses to choose the dice-only calculation.
    if (e.registroClasse.isEmpty())
        return;
    e.idClasse = e.registroClasse.value(QStringLiteral("ID"));
    c.dadoClasse = e.registroClasse.value(QStringLiteral("DV"));
    e.niveisClasse = Int(m_painel.Nivel(), 1);
    e.tabelaClasse = {{e.idClasse, m_painel.Nivel()}};
}

// 13. One template, applied over what the creature and the first template left.
void TMontaCriatura::Modelo(Construcao &c, int qual)
{
    TEstadoCriatura &e = EstadoCriatura();
    // References pick the slot, so the rest of the method serves both templates. The first is
    // named by the build arguments and the second by the panel, where index 0 or below means none.
    TRegistroCriatura &reg = qual == 1 ? e.registroModelo1 : e.registroModelo2;
    QString &id = qual == 1 ? e.idModelo1 : e.idModelo2;
    const QString nome = qual == 1 ? c.a.modelo : m_painel.Modelo2();
    const bool aplica = qual == 1 ? !nome.trimmed().isEmpty() : m_painel.Modelo2Indice() >= 1;
    // Clearing the slot matters because it may still hold the template of an earlier build, and
    // later steps test these records for emptiness.
    if (!aplica) {
        reg.clear();
        id.clear();
        return;
    }
    reg = Linha(QStringLiteral("SELECT * FROM modelo WHERE MODELO = ?"), {nome});
    id = reg.value(QStringLiteral("ID"));
    auto v = [&](const char *col) { return reg.value(QString::fromLatin1(col)); };

    // 2. Applicability by type.
    const int idTipo = IdPorNome(QStringLiteral("tipo"), QStringLiteral("NOME"), c.tipo);
    // The panel's Regra setting switches this check off. Otherwise a template that does not list
    // the creature's type is dropped after an alert, before it has altered the creature.
    if (!m_painel.Regra() &&
        !Uteis::ListContains(QString::number(idTipo), v("TIPO_APLICA"), true, true, true)) {
        m_painel.Alerta(QStringLiteral("Este Modelo não se Aplica a esta Criatura"));
        reg.clear();
        id.clear();
        return;
    }
    // 3-5. Name, type, hit die.
    if (v("MONSTRO").contains(QLatin1Char('%')))
        c.nome = v("MONSTRO").replace(v("MONSTRO").indexOf(QLatin1Char('%')), 1, c.nome);
    c.tipo = TipoModelo(c.tipo, v("TIPO"));
    // The "++" mark raises the creature's die through SobeDado and leaves the class die alone,
    // while an explicit die is applied to both.
    if (v("DV").trimmed() == QLatin1String("++")) {
        c.dado = SobeDado(c.dado);
    } else {
        c.dado = RegraTexto(c.dado, v("DV"));
        c.dadoClasse = RegraTexto(c.dadoClasse, v("DV"));
    }
    // A zombie or a skeleton keeps only the creature's own dice (at least one, when all it
    // had were class levels), so many times over.
    const int fator = Int(Linha(QStringLiteral("SELECT FATOR FROM modelo_fator_dv WHERE ID_MOD = ?"), {qlonglong(Int(id))})
                              .value(QStringLiteral("FATOR")));
    const bool fracao = e.registroClasse.isEmpty() && c.textoDv.contains(QLatin1Char('/'));
    if (fator >= 1 && fracao) {
        // Less than a die ("1/2") doubles as a fraction too: a half die becomes one.
        const double v = Bestiario::LeND(c.textoDv) * fator;
        // A result under one die is written back as a fraction: 1/4 doubled is 0.5 and becomes
        // "1/2", while 1/2 doubled is 1 and becomes "1". The integer counts below change only once
        // there is a whole die.
        c.textoDv = v >= 1 ? QString::number(int(v)) : QStringLiteral("1/") + QString::number(qRound(1 / v));
        if (v >= 1) {
            c.dvRaciais = int(v);
            CriaturaRegras().dadosVida = c.dvRaciais;
        }
        // Class levels are lost here. Setting semClasse makes BaseComClasse and NiveisClasse skip
        // the class even though its record is still loaded.
        e.niveisClasse = 0;
        c.semClasse = true;
    } else if (fator >= 1) {
        int racial = c.dvRaciais;
        // The catalogue's dice replace the current count only while the class is still in force.
        // After a first template has dropped the class, the second multiplies the count that
        // template left.
        if (!e.registroClasse.isEmpty() && !c.semClasse) {
            racial = Int(e.registro.value(QStringLiteral("QTD_DV")), 0);
            if (e.registro.value(QStringLiteral("MONSTRO")) == e.registroClasse.value(QStringLiteral("CLASSE")))
                racial = 0;
        }
        // With factor 2, a creature recorded with 3 dice gets 6. One whose name is its class
        // counts 0 racial dice, is lifted to 1 and gets 2.
        c.dvRaciais = std::max(1, racial) * fator;
        c.textoDv = QString::number(c.dvRaciais);
        CriaturaRegras().dadosVida = c.dvRaciais;
        e.niveisClasse = 0;
        c.semClasse = true;
    }
    // 6-7. Type record and base attack.
    e.registroTipo = Linha(QStringLiteral("SELECT ID, NOME, DV, BBA, FORT, REF, VON, PRC, DESCRICAO, ARM_LEV, ND_DV "
                                          "FROM tipo WHERE NOME = ?"),
                           {c.tipo});
    // The template may have changed both the type and the dice, so the base attack is worked out
    // again from the new type record.
    CriaturaRegras().bba = BaseAtaque(e.registroTipo.value(QStringLiteral("BBA")), CriaturaRegras().dadosVida);
    // 8. Abilities, each from the argument score.
    for (int i = 0; i < 6; ++i)
        c.atributos[i] = RegraAtributo(Int(c.a.atributos[i], 0), Int(v(kColAtributo[i]), 0), v(kColModo[i]));
    // Once set by either template, semMente stays set; the other one does not clear it, and
    // VagasModelos receives it after both.
    if (v(kColModo[3]).trimmed().toUpper() == QLatin1String("N"))
        c.semMente = true;
    // 9. Template 51.
    if (e.idModelo1 == QLatin1String("51") || (qual == 2 && id == QLatin1String("51"))) {
        // The scores were just recomputed from the arguments, so 51 in the first slot is applied
        // again during the second pass. The second slot counts only in its own pass, since before
        // that it may hold an id from an earlier build.
        AplicaModelo51(c.atributos, c.textoDv, e.niveisClasse, c.dvRaciais);
    }
    for (int i = 0; i < 6; ++i)
        CriaturaRegras().modificadores[i] = Modificador(c.atributos[i]);
    // 11. Subtypes.
    c.subtipos = SubtiposModelo(c.subtipos, v("SUBTIPO"), c.tipo);
    // 12-13. Size, ecology.
    e.tamanho = RegraTexto(e.tamanho, v("TAMANHO"));
    // The size row must follow the size, so it is read again even when the template leaves the
    // size as it was.
    c.tamanho = RegistroTamanho(e.tamanho);
    c.ambiente = RegraTexto(c.ambiente, v("AMBIENTE"));
    c.clima = RegraTexto(c.clima, v("CLIMA"));
    c.organizacao = RegraTexto(c.organizacao, v("ORGANIZACAO"));
    c.tendencia = RegraTexto(c.tendencia, v("TENDENCIAF"));
    // 14-16. Damage reduction, description, benefits.
    const QString origem = QStringLiteral("MOD_") + id;
    c.descricao += QLatin1Char('\r') + v("DESCRICAO");
    BeneficiosModelo(reg, origem);
    // 17-19. Challenge, movement, level adjustment.
    c.ndModelo = Real(v("ND")) + e.nd;
    MovimentoModelo(e.movimento(), v("DESL_TERRA"), v("DESL_NADO"), v("DESL_VOO"), v("TIPO_VOO"));
    // Adjustments accumulate: a creature at 2 with templates of 1 and 3 ends at 6.
    c.ajuste += Int(v("AJUSTENIVEL"));
    // 20-21. Feats and spell-like abilities belong to the creature rules.
    const qsizetype antes = e.talentos.size();
    m_passos->TalentosModelo(e, id, c.vagas);
    // Feat rows appended by TalentosModelo are remembered by index, and Somas passes these indices
    // to OrigensRepetidas. The marks hold only while rows of e.talentos are neither inserted
    // before them nor reordered.
    for (qsizetype i = antes; i < e.talentos.size(); ++i)
        c.linhasModelo.insert(int(i));
    m_passos->MagicasModelo(e, id);
    // 22. Rows by hit-dice range.
    LinhasModeloDv(e, *m_passos, id, Int(c.textoDv), c.ndModelo);
    // 23. Challenge.
    e.nd = RegraNumero(e.nd, c.ndModelo);
    // 24. Size row.
    ArmaduraModelo(id, e.tamanho, kDono, origem);
    // 25. Source line.
    c.fonte += FonteModelo(reg);
}

// 14. The user's pick of a size survives rebuilds until it matches the computed one.
void TMontaCriatura::CaixaTamanho(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    m_painel.DefineTamanhoCalculado(e.tamanho);
    // Tag 1 marks a size picked by the user. While it differs from the computed one it wins and
    // brings its own size row; once they agree the tag drops to 0 and later builds follow the
    // computed size.
    if (m_painel.TamanhoTag() == 1 && m_painel.Tamanho() != e.tamanho) {
        e.tamanho = m_painel.Tamanho();
        c.tamanho = RegistroTamanho(e.tamanho);
    } else {
        m_painel.MostraTamanho(e.tamanho);
        m_painel.DefineTamanhoTag(0);
    }
}

// 15. Base attack with the class part; the class in the source line.
void TMontaCriatura::BaseComClasse(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    const QString bbaTipo = e.registroTipo.value(QStringLiteral("BBA"));
    // Without a class in force, the hit dice alone decide the base attack, and the source line
    // gets no class entry.
    if (e.registroClasse.isEmpty() || c.semClasse) {
        CriaturaRegras().bba = BaseAtaque(bbaTipo, CriaturaRegras().dadosVida);
        return;
    }
    // Racial and class parts are computed separately and then added, because their progressions
    // may differ. With fewer than one racial die, only the class part counts.
    CriaturaRegras().bba = (c.dvRaciais < 1 ? 0 : BaseAtaque(bbaTipo, c.dvRaciais)) +
                           (e.niveisClasse >= 1
                                ? BaseAtaque(e.registroClasse.value(QStringLiteral("BBA")), e.niveisClasse)
                                : 0);
    c.fonte += QStringLiteral("; Classe: ") + e.registroClasse.value(QStringLiteral("CLASSE")) + QLatin1Char(' ') +
               Uteis::SourceBooks(e.registroClasse.value(QStringLiteral("ID_FON"))) + QStringLiteral(" Página: ") +
               e.registroClasse.value(QStringLiteral("PAGINA"));
}

// 16. Challenge of hit dice beyond the catalogue's.
void TMontaCriatura::NdAvanco(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    // Added on top of the challenge the templates left, so this has to run after Modelo, which may
    // also have rewritten the dice text.
    e.nd += NdAvancado(c.textoDv, e.registro.value(QStringLiteral("QTD_DV")), c.nivClasse, TemDigito(e.idClasse),
                       e.registroTipo.value(QStringLiteral("ND_DV")));
}

// 18. Class speeds, then the result row: the better of the creature's and the template's.
void TMontaCriatura::Movimento(Construcao &)
{
    TEstadoCriatura &e = EstadoCriatura();
    QVector<QStringList> &m = e.movimento();
    const double extra = DeslocamentoClasse(e.registroClasse.value(QStringLiteral("ID")), m_painel.NivelIndice());
    // The class bonus joins the creature's own land speed before the merge, so it competes with
    // the template's speed instead of adding to the winner: 9 plus 3 against a template's 12 gives
    // 12, not 15.
    if (extra != 0)
        m[0][0] = Num(Real(m[0][0]) + extra);
    JuntaMovimento(m);
}

// 19. The records of the creature's subtypes.
void TMontaCriatura::Subtipos(Construcao &c)
{
    const TSubtipos partes = PartesSubtipo(c.subtipos);
    QString ids;
    // An advanced creature is given type record 21 in addition to the subtypes it names.
    if (partes.avancado)
        ids = Uteis::ListInsertSorted(QStringLiteral("21"), ids);
    for (const QString &p : partes.nomes)
        ids = Uteis::ListInsertSorted(
            QString::number(IdPorNome(QStringLiteral("tipo"), QStringLiteral("NOME"), p)),
            ids);
    c.registrosSubtipo.clear();
    QStringList marcas;
    QVariantList valores;
    // Ids that are not above 0 are skipped. A placeholder and its value are appended together, so
    // their counts match in the query below.
    for (const QString &id : ids.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (Int(id) > 0) {
            marcas << QStringLiteral("?");
            valores << qlonglong(Int(id));
        }
    if (!marcas.isEmpty())
        c.registrosSubtipo = Linhas(QStringLiteral("SELECT * FROM tipo WHERE ID in (") + marcas.join(QLatin1Char(',')) +
                                        QStringLiteral(") order by ID"),
                                    valores);
}

// 20. A template that changed the type brings its save progressions; template 61 caps.
void TMontaCriatura::SalvasModelo(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    // The progressions change only if the final type differs from the catalogue's and a first
    // template is present. The second template then works on what the first left.
    if (c.tipo != e.registro.value(QStringLiteral("TIPO")) && !e.registroModelo1.isEmpty()) {
        for (const TRegistroCriatura *m : {&e.registroModelo1, &e.registroModelo2}) {
            if (m->isEmpty())
                continue;
            const char *cols[3] = {"FORTITUDE", "REFLEXOS", "VONTADE"};
            for (int i = 0; i < 3; ++i)
                c.progressoes[i] = int(RegraNumero(c.progressoes[i], Int(m->value(QString::fromLatin1(cols[i])))));
        }
    }
    if (e.idModelo1 == QLatin1String("61") || e.idModelo2 == QLatin1String("61"))
        LimitaAtributos(c.atributos);
    // Derived again after the possible cap, as Somas adds these modifiers to the saves.
    for (int i = 0; i < 6; ++i)
        CriaturaRegras().modificadores[i] = Modificador(c.atributos[i]);
}

// 21. Class levels: racial dice, base attack, features, the class in the name.
void TMontaCriatura::NiveisClasse(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    if (e.registroClasse.isEmpty() || c.semClasse)
        return;
    // With a class in force, the racial dice go back to the catalogue's count, replacing the one
    // from the arguments. A creature whose name is its class has no racial dice, so its levels are
    // not counted twice.
    c.dvRaciais = Int(e.registro.value(QStringLiteral("QTD_DV")), 0);
    if (e.registro.value(QStringLiteral("MONSTRO")) == e.registroClasse.value(QStringLiteral("CLASSE")))
        c.dvRaciais = 0;
    e.niveisClasse = Int(m_painel.Nivel(), 1);
    const QString bbaTipo = e.registroTipo.value(QStringLiteral("BBA"));
    // Repeats the sum made in BaseComClasse, because the racial dice may just have changed.
    CriaturaRegras().bba = (c.dvRaciais < 1 ? 0 : BaseAtaque(bbaTipo, c.dvRaciais)) +
                           (e.niveisClasse >= 1
                                ? BaseAtaque(e.registroClasse.value(QStringLiteral("BBA")), e.niveisClasse)
                                : 0);
    m_passos->TalentosClasse(e, c.vagas);
    // A creature recorded with its class in the name ("Goblin, Combatente de 1º Nível") keeps
    // the class once, at the level chosen.
    const QString nomeClasse = e.registroClasse.value(QStringLiteral("CLASSE"));
    const QString classe = nomeClasse + QStringLiteral(" de ") + QString::number(e.niveisClasse) + QStringLiteral("º Nível");
    // The class name is escaped so that punctuation in it is matched literally, and the pattern is
    // anchored to the end of the creature's name.
    const QRegularExpression gravada(QRegularExpression::escape(nomeClasse) + QStringLiteral(" de \\d+º Nível$"));
    const QRegularExpressionMatch m = gravada.match(c.nome);
    // At level 3, "Goblin, Combatente de 1º Nível" becomes "Goblin, Combatente de 3º Nível", while
    // a plain "Orc" becomes "Orc Combatente de 3º Nível".
    if (!nomeClasse.isEmpty() && m.hasMatch())
        c.nome.replace(m.capturedStart(), m.capturedLength(), classe);
    else
        c.nome += QLatin1Char(' ') + classe;
}

// 22. Base saves from the progressions.
void TMontaCriatura::Salvas(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    // With no class levels, the dice text gives the number for all three saves, so a count
    // multiplied by a template is already included.
    if (e.niveisClasse < 1) {
        const int n = Int(c.textoDv, 1);
        for (int i = 0; i < 3; ++i)
            c.salvas[i] = c.progressoes[i] == 12 ? SalvaBoa(n) : SalvaRuim(n);
        return;
    }
    const char *cols[3] = {"FORT", "REFL", "VONT"};
    for (int i = 0; i < 3; ++i) {
        // The racial and class shares each follow their own progression and are added. Fewer than
        // one racial die contributes 0 instead of going through the save formulas.
        const int racial = c.dvRaciais < 1 ? 0
                                           : (c.progressoes[i] == 12 ? SalvaBoa(c.dvRaciais) : SalvaRuim(c.dvRaciais));
        const bool boa = e.registroClasse.value(QString::fromLatin1(cols[i])).trimmed() == QLatin1String("12");
        c.salvas[i] = racial + (boa ? SalvaBoa(e.niveisClasse) : SalvaRuim(e.niveisClasse));
    }
}

// 24. The rest of the creature's benefits, then the saves with them.
void TMontaCriatura::Somas(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    // Gathers benefits from the final feat list and class, so it has to run after the feat and
    // class steps and before any sum below.
    Uteis::SepararBenMon({QString(), e.listaTalentos, e.idClasse, kDono});
    // The gathering takes each feat once; a feat whose effects stack counts again for every
    // further row that takes it, each time under an origin of its own (the same origin
    // stored again stands once).
    for (const QString &origem : Criaturas::OrigensRepetidas(e.talentos, e.vagasTalento, c.linhasModelo)) {
        const QString b = Uteis::FeatLookup(Uteis::DigitsOnly(origem), QStringLiteral("BENEFICIOS"), QString());
        if (b.contains(QStringLiteral("<BF>")))
            Uteis::Beneficio_(b, QStringLiteral("M"), QStringLiteral("BF"), origem, 0);
    }
    // This uses the same MOD_ origin as BeneficiosModelo, so a template's benefits stored earlier
    // are not counted twice.
    for (const TRegistroCriatura *m : {&e.registroModelo1, &e.registroModelo2}) {
        const QString b = m->value(QStringLiteral("BENEFICIOS"));
        if (!b.trimmed().isEmpty())
            Uteis::Beneficio_(b, QStringLiteral("M"), QStringLiteral("BF"),
                              QStringLiteral("MOD_") + m->value(QStringLiteral("ID")), 0);
    }
    // A special attack or quality with a benefit of its own (a nightshade's desecrating aura on
    // its attacks, damage and saves, a nymph's unearthly grace on her saves).
    for (const QStringList &q : e.especiais) {
        const QString b = q.value(ColQualidade::Beneficio).trimmed();
        // A lone "." in the benefit column stands for no benefit, just as blank text does.
        if (!b.isEmpty() && b != QLatin1String("."))
            Uteis::Beneficio_(b, QStringLiteral("M"), QStringLiteral("BF"), QStringLiteral("ESP_") + q.value(ColQualidade::Id), 0);
    }
    const char *tags[3] = {"<FORT>", "<REF>", "<VON>"};
    const std::array<int, 3> itens = Criaturas::SalvasItens(e.id);
    // SumBenefits adds up what is stored for this owner, so the benefit rows have to be in place
    // before this loop.
    for (int i = 0; i < 3; ++i)
        c.salvas[i] += Uteis::SumBenefits(QString::fromLatin1(tags[i]), QStringLiteral("1"), kDono, QStringLiteral("M")) +
                       itens[size_t(i)];
    // The summary records the saves before ability modifiers: a base of 3 with 1 from benefits is
    // written as 4, and a modifier of 2 then makes the working save 6. Moving this line below the
    // additions would change what it reports.
    e.resumo += QStringLiteral("<FRT>%1</FRT><REF>%2</REF><VON>%3</VON>").arg(c.salvas[0]).arg(c.salvas[1]).arg(c.salvas[2]);
    const std::array<int, 6> &mod = CriaturaRegras().modificadores;
    // Scores are ordered with Dexterity at index 1 and Constitution at 2, so Fortitude takes index
    // 2, Reflex index 1 and Will index 4.
    c.salvas[0] += mod[2];
    c.salvas[1] += mod[1];
    c.salvas[2] += mod[4];
}

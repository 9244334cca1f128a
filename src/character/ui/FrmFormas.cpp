/*
 * Runs the page where a character takes a creature's shape, and builds the merged stat block it
 * shows. The page reaches the rest of the program through the Ligacoes table, testing each entry
 * before the call. Monta picks a registered builder or TMontaFormaPagina, which reads the
 * character's global state, fills the global creature state and hands the HTML to the page.
 * Showing takes two steps: FormShow puts up the waiting panel and starts TShow, then TShowTimer
 * fills the lists and raises FormReady. Whether a shape is worn is kept in the sheet document's
 * Forma group.
 */
#include "FrmFormas.h"
#include "Campanha.h"
#include "FontesForma.h"

#include "PainelAguarde.h"
#include "AberturaDescricao.h"
#include "Aparencia.h"
#include "CanalJogador.h"
#include "Consulta.h"
#include "EstadoCriatura.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "EtapasFicha.h"
#include "Especiais.h"
#include "EtapasMontagem.h"
#include "Formulas.h"
#include "ImagensCampanha.h"
#include "FrmCamPer.h"
#include "CalculaAtaque.h"
#include "FrmFichas.h"
#include "FrmItens.h"
#include "FrmNiveis.h"
#include "Guia.h"
#include "Beneficios.h"
#include "Campanha.h"
#include "IBancoRegras.h"
#include "SqlComando.h"
#include "Beneficio.h"
#include "LeituraRegras.h"
#include "Listas.h"
#include "MontaCriatura.h"
#include "MontaForma.h"
#include "TabelasRegras.h"
#include "GuiaPersonagem.h"
#include "Janelas.h"
#include "Mensagem.h"
#include "MortePersonagem.h"
#include "Numeros.h"
#include "Pagina.h"
#include "PaginaLeitura.h"
#include "PonteAcoes.h"
#include "PontosVidaForma.h"
#include "Respostas.h"
#include "Sessao.h"
#include "RecordText.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"

#include <QShowEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// The answer handlers and other forms reach the page through this pointer. It may be null, so it
// is tested at each use, and the destructor clears it.
TFrmFormas *FrmFormas = nullptr;

namespace {

const QString kAtivarForma = QStringLiteral("Ativar Forma");
const QString kDesativarForma = QStringLiteral("Desativar Forma");
const QString kVTTFechadoFormas =
    QStringLiteral("O VTT não está Liberado pelo Mestre!\nO Mestre deverá convidar quando estiver pronto.");
// Number under which RegistraRespostas files the answers of buttons 1 and 3. A question asked with
// another number would not reach them.
constexpr int kPerguntaConjura = 4;

// Traces a scope: the name on entry, the same name with _End on exit. The closing line comes from
// the destructor, so an early return or an exception still writes it. For "X" the pair is
// TFrmFormas.X and TFrmFormas.X_End.
struct TTracoFormas {
    explicit TTracoFormas(const char *nome) : m_nome(QStringLiteral("TFrmFormas.") + QLatin1String(nome))
    {
        Uteis::ProcAtual() = m_nome;
        Uteis::Trace(m_nome);
    }
    ~TTracoFormas() { Uteis::Trace(m_nome + QStringLiteral("_End")); }
    QString m_nome;
};

// The shape's stat block in the page's web view: the merged statistics of the builder,
// its results in the current creature the dice, damage and actions forms read.
class TMontaFormaPagina : public IMontaForma {
public:
    // Works in a fixed order: pack the request, check the monster, collect the active origins,
    // build, then publish. The early returns all come before CriaturaRegras and EstadoCriatura are
    // filled here, so the dice and damage forms are not handed a half-filled shape.
    void MontaMON(TPaginaLeitura *pagina, const TPedidoForma &p) override
    {
        const QString id = Sessao().vID_PER.trimmed();
        Formas::TPedidoMON pedido;
        pedido.registroMonstro = p.registroMonstro;
        pedido.registroTipo = p.registroTipo;
        pedido.metodo = p.metodo;
        pedido.habilidade = p.habilidade;
        pedido.linhaFonte = p.linhaFonte;
        pedido.dadosVida = p.dadosVida;
        pedido.propostos = p.atributos;
        pedido.talentos = p.talentos;
        pedido.pericias = p.pericias;
        pedido.teto18 = Uteis::GetTag(p.registroModelo, QStringLiteral("ID")).trimmed() == QLatin1String("61");
        // Two owner keys are in play: FRM_ with the id for the shape's rule sources here, and PDJ_
        // with the id for the character's active effects below. Id 57 gives FRM_57 and PDJ_57.
        const QString dono = QStringLiteral("FRM_") + id;
        // toLongLong turns an empty or non-numeric ID into 0, so a request without a model goes on
        // with idModelo 0.
        const qlonglong idModelo = Uteis::GetTag(p.registroModelo, QStringLiteral("ID")).trimmed().toLongLong();
        Formas::TFontesMON f = Formas::FontesRegras(dono, idModelo, TFrmFormas::PrimeiraClasse());
        // A picture never holds the page back: a failed read shows none.
        f.imagem = [](qint64 idMonstro) {
            try {
                const TLigacoesFormas &l = TFrmFormas::Ligacoes();
                return l.ImagemCriatura ? l.ImagemCriatura(idMonstro) : QString();
            } catch (const std::exception &erro) {
                Uteis::AppendError(QStringLiteral("TFrmFormas.MontaMON - Imagem: ") + QString::fromUtf8(erro.what()));
                return QString();
            }
        };
        // An absent or unreadable monster ID also gives 0 and stops here. The origins have not
        // been cleared yet and m_forma still holds the shape built before.
        if (Uteis::GetTag(p.registroMonstro, QStringLiteral("ID")).trimmed().toLongLong() <= 0)
            return;
        // The effects switched on for the character count while it wears the shape: its own
        // owner key, never the key another creature's build left.
        QString &origens = EstadoBeneficios().origensAtivas;
        // origens is a reference to the global list, so clearing and filling it here changes what
        // the later sums see, not a local copy.
        origens.clear();
        try {
            // A failed read is logged and the build goes on without these effects, so the player
            // still gets a stat block.
            const TLigacoesFormas &l = TFrmFormas::Ligacoes();
            for (const QString &o : l.OrigensAtivas ? l.OrigensAtivas(QStringLiteral("PDJ_") + id) : QStringList())
                origens = Uteis::ListInsertSorted(o, origens);
        } catch (const std::exception &erro) {
            Uteis::AppendError(QStringLiteral("TFrmFormas.MontaMON - Ativos: ") + QString::fromUtf8(erro.what()));
        }
        // Snapshot of the character taken before the build. The same copy supplies the armour and
        // shield marks afterwards, so both steps work from the same choices.
        const Formas::TPersonagemMON personagem = personagemMON(p.metodo);
        // The creature's special table holds this shape's rows only.
        EspeciaisCriatura().qualidadesEspeciais.clear();
        try {
            // The result is kept in the member because the getters below answer from it after this
            // call ends. On a throw it is emptied, so Ataques, Resumo and the others stop
            // describing the former shape.
            m_forma = Formas::MontaMON(pedido, personagem, f);
        } catch (const std::exception &erro) {
            // A failed read leaves the page as it was; the list's choice stays.
            m_forma = Formas::TFormaMontada{};
            // A build that threw halfway can leave the page under construction. Closing it here,
            // with the text thrown away, keeps those pieces out of the next page.
            if (Uteis::PaginaEmConstrucao())
                Uteis::FecharPagina();
            Uteis::AppendError(QStringLiteral("TFrmFormas.MontaMON - ") + QString::fromUtf8(erro.what()));
            if (TFrmFormas::Ligacoes().Erro)
                TFrmFormas::Ligacoes().Erro(QStringLiteral("Não foi possível montar a forma: ") + QString::fromUtf8(erro.what()));
            return;
        }
        // An invalid result ends the call without a message, and the creature published earlier
        // stays in force.
        if (!m_forma.valida)
            return;
        // Armour and shield left off count for the sums made after the armour class.
        origens = Formas::AtivosComMarcas(origens, personagem.armadura, personagem.escudo);
        // The results go to two places: CriaturaRegras takes the numbers used in sums, and
        // EstadoCriatura takes the identity, hit points and tables that the other forms read.
        TCriaturaRegras &c = CriaturaRegras();
        c.dadosVida = m_forma.dadosVida;
        c.bba = m_forma.bba;
        c.atributos = m_forma.atributos;
        c.modificadores = m_forma.modificadores;
        // The creature the dice, damage and actions forms read is the shape.
        TEstadoCriatura &ec = EstadoCriatura();
        ec.id = QString::number(m_forma.idMonstro);
        ec.tamanho = m_forma.tamanho;
        ec.pv = m_forma.pvAtual;
        ec.nd = m_forma.nd;
        ec.especiais = m_forma.especiais.tabela;
        ec.magicas = m_forma.similares;
        // The shape's fast healing is stored under regeneracao; it is the same figure CuraForma
        // returns.
        ec.regeneracao = m_forma.especiais.curaAcelerada;
        ec.resumo = m_forma.resumo;
        // With no page given, the state above is still filled, so a caller can recalculate the
        // shape without showing it.
        if (pagina) {
            QList<QUrl> imagens;
            // as_const keeps the range loop from detaching, and so copying, the shared list.
            for (const QString &i : std::as_const(m_forma.imagens))
                imagens << QUrl(i);
            pagina->MostrarTexto(m_forma.html, imagens);
        }
    }
    // Slot 2 is Constitution, in the same order as the character's own modifiers.
    int ModConForma() const override { return m_forma.modificadores[2]; }
    QStringList Ataques() const override
    {
        QStringList nomes;
        // Column 1 of an attack row is its name. value() gives an empty text for a short row, so
        // the list keeps one entry per row and its indexes match TabelaAtaques.
        for (const Formas::TLinhaAtaqueForma &l : m_forma.tabelaAtaques)
            nomes << l.value(1);
        return nomes;
    }
    QList<QStringList> TabelaAtaques() const override { return m_forma.tabelaAtaques; }
    bool SimilaresMagia() const override { return !m_forma.similares.isEmpty(); }
    QString Resumo() const override { return m_forma.resumo; }
    QString ResumoAliado() const override { return m_forma.resumoAliado; }
    QString Tamanho() const override { return m_forma.tamanho; }
    int CuraForma() const override { return m_forma.especiais.curaAcelerada; }

private:
    // Collects the character's side of the merge from the rules, the state, the hit points, the
    // sheet document and two open forms. metodo names the sheet group that holds the hit points
    // saved for this kind of shape.
    static Formas::TPersonagemMON personagemMON(const QString &metodo)
    {
        const TPersonagemRegras &r = PersonagemRegras();
        const TEstadoPersonagem &e = EstadoPersonagem();
        const TPontosVida &pv = EstadoBeneficios().pv;
        Formas::TPersonagemMON c;
        c.id = Sessao().vID_PER.trimmed();
        c.nome = e.PerNome;
        c.atributos = r.atributos;
        c.modificadores = r.modificadores;
        c.nivel = r.nivel;
        c.bba = r.bba;
        c.fort = e.baseFort;
        c.ref = e.baseRef;
        c.von = e.baseVon;
        c.pvMax = pv.PV_MAX;
        c.pvAtu = pv.PV_ATU;
        c.pvTmp = pv.PV_TMP;
        c.pvDd = pv.PV_DD;
        c.pvBf = pv.PV_BF;
        c.pvDn = pv.PV_DN;
        // Zero or negative, never a bonus: level 8 with effective level 6 gives -2, while
        // effective level 9 gives 0.
        c.deficit = std::min(0, e.nivelEfetivo - r.nivel);
        for (const QStringList &l : r.niveisClasse) {
            // Rows whose ID column is not a whole number are skipped, so what is not a class row
            // does not enter the list.
            bool ok = false;
            l.value(ColResumoClasse::ID).toLongLong(&ok);
            if (ok)
                c.classes << std::pair(l.value(ColResumoClasse::NV).toInt(), l.value(ColResumoClasse::DV));
        }
        c.tipo = e.tipoCriatura;
        c.perAllTal = e.PerAllTal;
        c.regeneracao = e.regeneracao;
        c.tendencia1 = e.tendenciaLei;
        c.tendencia2 = e.tendenciaMoral;
        // The marks for what stays on in the shape live in the group Formas, which is not the
        // group Forma that FormaFicha reads and writes. ARD_1 is armour, ESC_1 the shield and
        // ARM_1 the weapons.
        const QString ativos =
            Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Formas"), QStringLiteral("Ativos"));
        c.armadura = Uteis::ListContains(QStringLiteral("ARD_1"), ativos, true, false, true);
        c.escudo = Uteis::ListContains(QStringLiteral("ESC_1"), ativos, true, false, true);
        c.armaduraReduz = Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Imprimir"), QStringLiteral("ARDInf"))
                              .contains(QStringLiteral("Reduz"));
        c.armasMantidas = Uteis::ListContains(QStringLiteral("ARM_1"), ativos, true, false, true);
        // The items page's attack list, its computed columns (row 0 holds the titles).
        if (c.armasMantidas && FrmItens)
            for (qsizetype i = 1; i < FrmItens->Ataques().size(); ++i) {
                const QStringList &l = FrmItens->Ataques().at(i);
                // A row with no weapon name is an empty line of the table and would become a
                // nameless attack.
                if (l.value(ColAtq::Arma).trimmed().isEmpty())
                    continue;
                // The braces fill TArmaPersonagem by position, so a field added or moved there has
                // to be matched here. An empty total or damage bonus becomes 0 through toInt.
                c.armas << Formas::TArmaPersonagem{l.value(ColAtq::IdArma),        l.value(ColAtq::Arma),
                                                   l.value(ColAtq::Mao),           l.value(ColAtq::AcertoTotal).toInt(),
                                                   l.value(ColAtq::QtdDados),      l.value(ColAtq::Dado),
                                                   l.value(ColAtq::BonusDano).toInt(), l.value(ColAtq::Margem),
                                                   l.value(ColAtq::Multiplicador)};
            }
        c.destrezaMaxima = e.destrezaMaxima;
        // Armour and shield values come from the Imprimir group, where the sheet keeps its printed
        // figures; a missing entry becomes 0.
        c.caArmadura = Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Imprimir"), QStringLiteral("CA_ARD")).toInt();
        c.caEscudo = Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Imprimir"), QStringLiteral("CA_ESC")).toInt();
        // The text in the sheet's own field comes first, as the player sees it. Without the sheet
        // form it is put together from the state: 12 of 30 gives "12/30".
        c.pvFicha = FrmFichas && FrmFichas->EdtPV ? FrmFichas->EdtPV->text()
                                                  : QString::number(pv.PV_ATU) + QLatin1Char('/') + QString::number(pv.PV_MAX);
        c.formaAtiva = FormaFicha::Le(QStringLiteral("Ativa")) == QLatin1String("True");
        // Read from the same group and key that TShowTimer uses to show a worn shape's hit points.
        c.pvGuardado = Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), metodo, QStringLiteral("PV"));
        return c;
    }

    // Last shape built. It is default-constructed until the first build and again after a failed
    // one, so the getters have something to answer from at any time.
    Formas::TFormaMontada m_forma;
};

TMontaFormaPagina &montaPaginaFormas()
{
    // One builder, created on first use and kept until the program ends. It belongs to no page, so
    // the last shape outlives the form being closed.
    static TMontaFormaPagina m;
    return m;
}

QToolButton *botaoFormas(const char *nome, const QString &texto, QWidget *pai)
{
    // The parent owns the button and deletes it; callers keep only a plain pointer.
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}



}

namespace FormaFicha {

// "L" reads and "G" in Grava writes, on the same document and group. Both must name the same
// group, or a saved choice would not be found again.
QString Le(const QString &chave)
{
    return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Forma"), chave);
}

void Grava(const QString &chave, const QString &valor)
{
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Forma"), chave, valor);
}

}

// --- Links.

TLigacoesFormas &TFrmFormas::Ligacoes()
{
    // Filled with the defaults on the first call and returned by reference, so an entry replaced
    // by a caller stays replaced for the calls that follow.
    static TLigacoesFormas l = LigacoesPadrao();
    return l;
}

// Builds the default table. Lambdas that need another form test its global pointer when they run,
// because the table is filled once while forms come and go.
TLigacoesFormas TFrmFormas::LigacoesPadrao()
{
    TLigacoesFormas d;
    d.Navega = PaginaPersonagem::Navega;
    d.OK = PaginaPersonagem::OK;
    d.Erro = PaginaPersonagem::Erro;
    d.Pergunta = [](const QString &t, const QString &b1, const QString &b2, const QString &b3, int n) {
        if (Mensagem)
            Mensagem->Pergunta(t, b1, b2, b3, n);
    };
    d.GravaFicha = PaginaPersonagem::GravaFicha;
    d.BaixaTalDia = [](const QString &id) { TFrmNiveis::BaixaTalDia(id, false); };
    d.SetaPVFicha = [](int tp, const QString &dano, const QString &atual) {
        if (FrmFichas)
            FrmFichas->SetaPV(tp, dano, atual);
    };
    d.RetornoAgora = [] {
        // Without the sheet form there is no return to run, and the call does nothing.
        if (!FrmFichas)
            return;
        IRetornoFicha &r = FrmFichas->Retornos();
        r.Para();
        r.Zera();
        r.Retorno();
    };
    d.CalculoBase = [] {
        // Goes through the levels form's table at the time of the call, so an entry replaced there
        // is honoured here too.
        if (TFrmNiveis::Ligacoes().CalculoBase)
            TFrmNiveis::Ligacoes().CalculoBase();
    };
    d.CalculoAtivos = PaginaPersonagem::CalculoAtivos;
    d.RetornoFicha = [](int ms) {
        if (Shell::PonteAcoes().RetornoFicha)
            Shell::PonteAcoes().RetornoFicha(ms);
    };
    d.VTTAberto = PaginaPersonagem::VTTAberto;
    d.AbreVTT = [] {
        if (FrmCamPer)
            FrmCamPer->Navega(Guia::VTT, nullptr);
    };
    d.FechaVTT = PaginaPersonagem::FechaVTT;
    d.VTTVisivel = [] {
        // True only when the window exists and is visible, after bringing it to the front. False
        // lets BtnVTTClick go on to check whether it may open one.
        QWidget *vtt = FrmCamPer ? FrmCamPer->Fabrica().Formulario(PaginaPer::VTT) : nullptr;
        if (!vtt || !vtt->isVisible())
            return false;
        vtt->raise();
        vtt->activateWindow();
        return true;
    };
    d.Descricao = [](QWidget *origem) { Descricoes::Navegar(origem); };
    d.FinalizaFicha = [] {
        if (Shell::PonteAcoes().FinalizaFicha)
            Shell::PonteAcoes().FinalizaFicha();
    };
    d.MostraFicha = [] {
        if (Shell::PonteAcoes().MostraFicha)
            Shell::PonteAcoes().MostraFicha();
    };
    d.MostraHub = PaginaPersonagem::MostraHub;
    d.ListaHub = PaginaPersonagem::ListaHub;
    d.CampoAdm = PaginaPersonagem::CampoAdm;
    d.LimpaPersonagem = [] { Uteis::LimpaPer(); };
    d.LimpaCampanha = [] { Uteis::LimpaCamp(); };
    d.OrigensAtivas = [](const QString &dono) {
        QStringList r;
        // The owner key goes through QuotedStr because it is text; the campaign id is turned into
        // a number first, so an empty one becomes 0 and the condition still parses.
        const QString t = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("ativos"), QStringLiteral("ORG"),
                                            QStringLiteral("TIPO = ") + Uteis::QuotedStr(dono) + QStringLiteral(" and ID_CMP = 0") +
                                                QString::number(Sessao().vID_CMP.trimmed().toLongLong()),
                                            QString());
        // Rows are numbered from 1, each under its own RowTag, so the loop runs up to and
        // including the count.
        for (int i = 1; i <= Uteis::RecordCount(t); ++i)
            r << Uteis::GetTag(Uteis::GetTag(t, RecordText::RowTag(i)), QStringLiteral("ORG"));
        return r;
    };
    d.Turno = [](qint64 idCmp) {
        return Uteis::LookupName(QStringLiteral("campanha"), QStringLiteral("campanha"), QStringLiteral("TURNO"),
                                 QString::number(idCmp));
    };
    d.Fontes = [] { return LigacoesRegras().fontes ? LigacoesRegras().fontes() : QString(); };
    d.BeneficioAtivo = [](const QString &dono, const QString &origem) {
        // Owner and origin together pick the effect, and only the first row that matches is read.
        const QString t = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("ativos"), QStringLiteral("BENEFICIOS"),
                                            QStringLiteral("TIPO = ") + Uteis::QuotedStr(dono) + QStringLiteral(" and ORG = ") +
                                                Uteis::QuotedStr(origem) + QStringLiteral(" and ID_CMP = 0") +
                                                QString::number(Sessao().vID_CMP.trimmed().toLongLong()),
                                            QString());
        return Uteis::GetTag(Uteis::GetTag(t, RecordText::RowTag(1)), QStringLiteral("BENEFICIOS"));
    };
    d.ItemPersonagem = [](const QString &idPer, const QString &idItem) {
        // Both ids pass through toLongLong, so " 57 " becomes 057 in the condition and a
        // non-numeric one becomes 00. The answer pairs the item's text with its CUSTOM text, in
        // that order.
        const QString t = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"), QStringLiteral("ITEM,CUSTOM"),
                                            QStringLiteral("ID_PER = 0") + QString::number(idPer.trimmed().toLongLong()) +
                                                QStringLiteral(" and ID_ITEM = 0") + QString::number(idItem.trimmed().toLongLong()),
                                            QString());
        const QString r = Uteis::GetTag(t, RecordText::RowTag(1));
        return std::pair(Uteis::GetTag(r, QStringLiteral("ITEM")), Uteis::GetTag(r, QStringLiteral("CUSTOM")));
    };
    d.ImagemCriatura = [](qint64 idMonstro) {
        return Bestiario::ImagemDaPagina(idMonstro, 0, 0, &Bestiario::ImagemServidor).endereco;
    };
    d.GravaPV = [](int atual) {
        // Writes the PV column of the character's own record, the same one the sheet's hit-point
        // service writes. Shape and sheet share it, so the last writer wins.
        return Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("personagem"), Sessao().vID_PER.trimmed(),
                                 QStringLiteral("PV"), QStringList{QString::number(atual)}) > 0;
    };
    d.AvisaMestre = [](const QString &idCmp, const QString &comando) {
        Uteis::SendCallBack(QStringLiteral("E"), QStringLiteral("MST"), idCmp, QStringLiteral("0"), comando);
    };
    d.Morte = [] {
        if (!FrmCamPer)
            return false;
        FrmCamPer->Morte();
        return true;
    };
    d.SetaAcao = [](const QString &ad, const QString &id) {
        // The character's own conditions, whatever creature the actions service last acted for.
        TSessao &s = Sessao();
        s.vTPINI = QStringLiteral("PDJ_") + s.vID_PER.trimmed();
        if (IAcoes *a = MortePersonagem::Acoes())
            a->SetaAcao(ad, id, QString());
        else
            Uteis::AppendError(QStringLiteral("TFrmFormas.SetaPV - serviço de ações indisponível: ação ") + id);
    };
    return d;
}

// Returns a reference to the pointer itself, so assigning to it installs another builder and
// setting it to null brings back the built-in one. The pointer does not own what it points to.
IMontaForma *&TFrmFormas::Montador()
{
    static IMontaForma *m = nullptr;
    return m;
}

IMontaForma &TFrmFormas::Monta() { return Montador() ? *Montador() : montaPaginaFormas(); }

// Called from the constructor, so it runs again for each page created. Removing the owner's
// earlier entries first keeps one question from having two handlers.
void TFrmFormas::RegistraRespostas()
{
    const QString dono = QStringLiteral("FrmFormas");
    Respostas().Remover(dono);
    // The handler looks up FrmFormas when the answer comes, not when it is registered, since the
    // page may be closed while the question is open.
    Respostas().Registrar(kPerguntaConjura, 1, dono, [](const TContextoResposta &) {
        if (FrmFormas)
            FrmFormas->ConjuraBaixa();
    });
    // Declining the spell question changes nothing, so the handler is empty.
    Respostas().Registrar(kPerguntaConjura, 3, dono, [](const TContextoResposta &) {});
    // The hit-point questions resume the kind each was asked with (its own tag).
    Respostas().Registrar(PontosVidaForma::Pergunta, 1, dono, [](const TContextoResposta &c) {
        // The offset tells SetaPV which answer came: 10 is added for button 1 and 20 for button 3.
        // A question asked with tag 3 resumes as 13 or 23. Tags must stay below 10, since button 1
        // on tag 11 and button 3 on tag 1 would both give 21.
        if (FrmFormas)
            FrmFormas->SetaPV(c.tag + 10, QString(), QString());
    });
    Respostas().Registrar(PontosVidaForma::Pergunta, 3, dono, [](const TContextoResposta &c) {
        if (FrmFormas)
            FrmFormas->SetaPV(c.tag + 20, QString(), QString());
    });
}

// --- Building the page.

TFrmFormas::TFrmFormas(QWidget *parent) : TPaginaPersonagem("FrmFormas", ComTurno, parent)
{
    move(0, 0);
    QVBoxLayout *raiz = Raiz();

    LayPV = new QWidget(this);
    LayPV->setObjectName(QStringLiteral("LayPV"));
    auto *pv = new QHBoxLayout(LayPV);
    pv->setContentsMargins(8, 4, 8, 4);
    BtnPV = botaoFormas("BtnPV", QStringLiteral("PV Atual:"), LayPV);
    pv->addWidget(BtnPV);
    EdtPV = new QLineEdit(LayPV);
    EdtPV->setObjectName(QStringLiteral("EdtPV"));
    EdtPV->setFixedWidth(90);
    EdtPV->setToolTip(QStringLiteral("Digite os pontos de vida da forma e tecle Enter"));
    pv->addWidget(EdtPV);
    BoxMid03 = new QWidget(LayPV);
    BoxMid03->setObjectName(QStringLiteral("BoxMid03"));
    auto *b3 = new QHBoxLayout(BoxMid03);
    b3->setContentsMargins(0, 0, 0, 0);
    BtnForma = botaoFormas("BtnForma", QString(), BoxMid03);
    LbTop22 = new QLabel(kAtivarForma, BoxMid03);
    LbTop22->setObjectName(QStringLiteral("LbTop22"));
    // The button carries its caption; the label keeps it for the code that reads it.
    BtnForma->setText(kAtivarForma);
    LbTop22->hide();
    b3->addWidget(BtnForma);
    b3->addWidget(LbTop22);
    pv->addWidget(BoxMid03);
    BoxMid04 = new QWidget(LayPV);
    BoxMid04->setObjectName(QStringLiteral("BoxMid04"));
    auto *b4 = new QHBoxLayout(BoxMid04);
    b4->setContentsMargins(0, 0, 0, 0);
    BtnRefresh = botaoFormas("BtnRefresh", QStringLiteral("Atualizar"), BoxMid04);
    b4->addWidget(BtnRefresh);
    BtnBonus = botaoFormas("BtnBonus", QStringLiteral("Bônus Mantidos"), BoxMid04);
    BtnBonus->setToolTip(QStringLiteral("Escolher os bônus do personagem que valem na forma"));
    b4->addWidget(BtnBonus);
    pv->addWidget(BoxMid04);
    pv->addStretch(1);
    raiz->addWidget(LayPV);

    auto *listas = new QWidget(this);
    listas->setObjectName(QStringLiteral("LayListas"));
    auto *ls = new QHBoxLayout(listas);
    ls->setContentsMargins(8, 4, 8, 4);
    ls->addWidget(new QLabel(QStringLiteral("da Lista:"), listas));
    CmbLstFRM = new QComboBox(listas);
    CmbLstFRM->setObjectName(QStringLiteral("CmbLstFRM"));
    CmbLstFRM->setMaxVisibleItems(20);
    CmbLstFRM->setMinimumWidth(220);
    ls->addWidget(CmbLstFRM);
    ls->addSpacing(12);
    ls->addWidget(new QLabel(QStringLiteral("Forma:"), listas));
    CmbFRM = new QComboBox(listas);
    CmbFRM->setObjectName(QStringLiteral("CmbFRM"));
    CmbFRM->setMaxVisibleItems(20);
    CmbFRM->setMinimumWidth(260);
    ls->addWidget(CmbFRM, 1);
    raiz->addWidget(listas);

    WBForma = new TPaginaLeitura(this);
    WBForma->setObjectName(QStringLiteral("WBForma"));
    raiz->addWidget(WBForma, 1);

    CriaAguarde();
    criaBonus();

    Temporizadores(250, 250);

    // The signals are connected after all the controls exist, so nothing done while building the
    // page can call a handler that uses a control not yet created.
    connect(BtnForma, &QToolButton::clicked, this, &TFrmFormas::BtnFormaClick);
    connect(BtnRefresh, &QToolButton::clicked, this, &TFrmFormas::BtnRefreshClick);
    connect(BtnBonus, &QToolButton::clicked, this, &TFrmFormas::BtnBonusClick);
    connect(EdtPV, &QLineEdit::returnPressed, this, &TFrmFormas::EdtPVKeyDown);
    connect(CmbLstFRM, &QComboBox::currentIndexChanged, this, &TFrmFormas::CmbLstFRMChange);
    connect(CmbFRM, &QComboBox::currentIndexChanged, this, &TFrmFormas::CmbFRMChange);

    LayGuia->Layout(false, 1024);
    resize(1024, 700);
    RegistraRespostas();
}

TFrmFormas::~TFrmFormas()
{
    // Clears the global only if it still points here, so deleting an old page does not cut off a
    // newer one.
    if (FrmFormas == this)
        FrmFormas = nullptr;
}

// Compares with the exact text True; a missing key or any other text means no shape is worn.
bool TFrmFormas::Vestida() const { return FormaFicha::Le(QStringLiteral("Ativa")) == QLatin1String("True"); }

// --- Showing.

void TFrmFormas::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. Rebuilding the page for those would throw away what the player is looking at.
    if (!event->spontaneous())
        FormShow();
}

// First half of showing: theme, size, captions and the waiting panel. The heavier work is left to
// TShowTimer, so control returns to the event loop and the panel can be painted first.
void TFrmFormas::FormShow()
{
    Uteis::Trace(QStringLiteral("TFrmFormas.FormShow"));
    TSessao &s = Sessao();
    Aparencia::Tema(this);
    Aparencia::SetSize(this);
    // Wide enough, in the theme now applied, for the longer caption a worn shape shows.
    {
        // The longer caption is put in just to be measured and the old one is put back. The
        // minimum width then keeps the strip from shifting when TShowTimer changes the caption.
        const QString texto = BtnForma->text();
        BtnForma->setText(kDesativarForma);
        BtnForma->setMinimumWidth(BtnForma->sizeHint().width() + 8);
        BtnForma->setText(texto);
    }
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QStringLiteral(")       ") + EstadoPersonagem().PerNome);
    s.CallingFormName = QStringLiteral("FrmFormas");
    s.OrgPDJ = QStringLiteral("Forma");
    LayGuia->Habilita();
    // While a shape is worn both lists are locked, so the choice cannot drift from the shape whose
    // hit points are being tracked.
    const bool vestida = Vestida();
    CmbLstFRM->setEnabled(!vestida);
    CmbFRM->setEnabled(!vestida);
    MostraAguarde();
    WBForma->hide();
    lblStatus->setText(QStringLiteral("Montando"));
    // The property Tag records the step for the trace lines: 1 while waiting to build, 4 once
    // TShowTimer has finished.
    TShow->setProperty("Tag", 1);
    TShow->start();
    Uteis::Trace(QStringLiteral("TFrmFormas.FormShow"));
}

// Second half of showing. It fills the lists, restores the saved choice, runs the sums and swaps
// the waiting panel for the page.
void TFrmFormas::TShowTimer()
{
    // Stopped first so that one showing builds the page once; left running, the timer would fire
    // again and repeat it.
    TShow->stop();
    const QString etapa = QStringLiteral(" (") + TShow->property("Tag").toString() + QLatin1Char(')');
    Uteis::Trace(QStringLiteral("TFrmFormas.TShowTimer") + etapa);
    TSessao &s = Sessao();
    TLigacoesFormas &l = Ligacoes();
    const bool vestida = Vestida();
    LbTop22->setText(vestida ? kDesativarForma : kAtivarForma);
    BtnForma->setText(LbTop22->text());
    LayGuia->BoxTurno[1]->setVisible(Guia::NaCampanha(s.vID_CMP) && vestida);
    // The lists must be filled before the saved names are looked up, or findText would find
    // nothing.
    MontaLista();
    const QString lista = FormaFicha::Le(QStringLiteral("Lista"));
    if (!lista.isEmpty()) {
        // The list goes before the shape because changing it runs CmbLstFRMChange, and the shape
        // is looked up only when a list was found. A saved name no longer present gives -1, which
        // leaves the box with no choice.
        CmbLstFRM->setCurrentIndex(CmbLstFRM->findText(lista));
        const QString forma = FormaFicha::Le(QStringLiteral("Forma"));
        if (CmbLstFRM->currentIndex() >= 0 && !forma.isEmpty())
            CmbFRM->setCurrentIndex(CmbFRM->findText(forma));
    }
    if (CmbLstFRM->currentIndex() >= 0 && CmbFRM->currentIndex() >= 0 && l.CalculoAtivos)
        l.CalculoAtivos();
    if (CmbLstFRM->currentIndex() < 0)
        paginaInicial();
    // A worn shape has hit points of its own, saved under the group named by m_metodo, and those
    // are shown in place of the character's.
    if (vestida && !m_metodo.isEmpty())
        mostraPV(Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), m_metodo, QStringLiteral("PV")));
    WBForma->show();
    PAguarde->hide();
    BtnRedzClick();
    TShow->setProperty("Tag", 4);
    if (l.RetornoFicha)
        l.RetornoFicha(EtapasMontagem::RetornoNormal);
    // Raised after the page is in place. Until then Entrada ignores most strip entries, so the
    // player cannot navigate away from a half-built page.
    s.FormReady = true;
    s.OrgPDJ = QStringLiteral("Forma");
    Uteis::Trace(QStringLiteral("TFrmFormas.TShowTimer_End") + etapa);
}

// BuildPage adds to one shared page under construction: Iniciar has to come first and FecharPagina
// last, which returns the finished text. No other page may be built in between.
void TFrmFormas::paginaInicial()
{
    Uteis::BuildPage(QStringLiteral("Iniciar"));
    Uteis::BuildPage(QStringLiteral("Titulo"), QStringLiteral("Defina uma Forma"));
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Estatísticas:"),
                     QStringLiteral("As Estatísticas representam a junção da ficha do personagem e da criatura, em grande "
                                    "parte das formas os atributos físicos da criatura e os mentais do personagem"));
    WBForma->MostrarTexto(Uteis::FecharPagina());
}

void TFrmFormas::resizeEvent(QResizeEvent *event)
{
    TPaginaPersonagem::resizeEvent(event);
    // Comes after the base handler, so the bonus panel is placed against the page's new size.
    posicionaBonus();
}

void TFrmFormas::TResizeTimer()
{
    // Stopped at once, so each run handles one resize. The strip keeps its expanded or collapsed
    // state and is laid out again for the current width.
    TResize->stop();
    Aparencia::GetSize(this);
    LayGuia->Layout(LayGuia->Expandido(), width());
}

// --- The strip.

void TFrmFormas::Entrada(int entrada)
{
    // Sorts the strip's entries: the page's own does nothing, the VTT and the description are
    // handled here, the allies entry goes through at any time, and the rest need FormReady.
    TSessao &s = Sessao();
    TLigacoesFormas &l = Ligacoes();
    switch (entrada) {
    case Guia::TFRM:
        return;
    case Guia::VTT:
        BtnVTTClick();
        return;
    case Guia::Desc:
        Aparencia::GetSize(this);
        s.CallingFormName = QStringLiteral("FrmFichas");
        if (l.Descricao)
            l.Descricao(this);
        return;
    case Guia::TPET:
        // The allies entry goes whatever the page's state.
        break;
    default:
        if (!s.FormReady)
            return;
        break;
    }
    if (l.Navega)
        l.Navega(entrada, this);
}

void TFrmFormas::BtnVTTClick()
{
    TSessao &s = Sessao();
    TLigacoesFormas &l = Ligacoes();
    // With the sheet still pending, the request is handed to the general navigation and the checks
    // below are skipped.
    if (s.vFichaPendente) {
        if (l.Navega)
            l.Navega(Guia::VTT, this);
        return;
    }
    if (l.VTTVisivel && l.VTTVisivel())
        return;
    const QString aberto = l.VTTAberto ? l.VTTAberto() : QString();
    // Only the exact text True opens the VTT. An absent link gives an empty text and so leads to
    // the same message as a closed one.
    if (aberto != QLatin1String("True")) {
        if (l.Erro)
            l.Erro(kVTTFechadoFormas);
        return;
    }
    if (l.RetornoFicha)
        l.RetornoFicha(EtapasMontagem::RetornoLento);
    s.CallingFormName = QStringLiteral("FrmFormas");
    s.OrgPDJ = QStringLiteral("Forma");
    if (l.AbreVTT)
        l.AbreVTT();
}

void TFrmFormas::BtnRolaClick()
{
    TSessao &s = Sessao();
    TLigacoesFormas &l = Ligacoes();
    if (s.vFichaPendente) {
        if (l.Navega)
            l.Navega(Guia::TFIC, this);
        return;
    }
    s.CallingFormName = QStringLiteral("FrmFormas");
    s.OrgPDJ = QStringLiteral("Forma");
    // Lowered so that Entrada ignores most of the strip while the dice form is in front.
    // TShowTimer raises it again when this page is next shown.
    s.FormReady = false;
    Aparencia::GetSize(this);
    if (l.Rolagens)
        l.Rolagens();
}

void TFrmFormas::BtnFinalizaClick()
{
    if (Ligacoes().FinalizaFicha)
        Ligacoes().FinalizaFicha();
}

void TFrmFormas::BtnCloseClick()
{
    // Closing has two paths. With the sheet already shown, the page just hides and gives way to
    // it; with the sheet still pending, the character is left and its data cleared.
    TSessao &s = Sessao();
    TLigacoesFormas &l = Ligacoes();
    s.FormReady = false;
    Aparencia::GetSize(this);
    if (!s.vFichaPendente) {
        hide();
        // The Mestre does not go back to the sheet: the character is cleared and the call ends
        // before MostraFicha.
        if (s.vMestre) {
            s.vPDJ = false;
            if (l.LimpaPersonagem)
                l.LimpaPersonagem();
            return;
        }
        if (l.MostraFicha)
            l.MostraFicha();
        return;
    }
    // The character was opened but its sheet never shown: the character is left.
    if (s.vMestre && EstadoPersonagem().fichaAlterada && l.CalculoAtivos)
        l.CalculoAtivos();
    if (l.FechaVTT)
        l.FechaVTT();
    if (s.vMestre)
        s.vPDJ = false;
    if (l.RetornoFicha)
        l.RetornoFicha(EtapasMontagem::RetornoLento);
    const QString campo = l.CampoAdm ? l.CampoAdm().trimmed() : QString();
    // A player always gets the campaign cleared and the hub shown. The Mestre gets them only when
    // CampoAdm matches a non-empty character id: "57" against "57" goes to the hub, while "12"
    // against "57" just clears the character.
    if (!(s.vMestre && (campo != s.vID_PER.trimmed() || s.vID_PER.trimmed().isEmpty()))) {
        if (l.LimpaCampanha)
            l.LimpaCampanha();
        if (l.MostraHub)
            l.MostraHub();
        if (l.ListaHub)
            l.ListaHub();
    }
    if (l.LimpaPersonagem)
        l.LimpaPersonagem();
    hide();
}

void TFrmFormas::BtnRefreshClick()
{
    TSessao &s = Sessao();
    TLigacoesFormas &l = Ligacoes();
    s.OrgPDJ = CanalJogador::AbaAtual() == QLatin1String("BtnTPET") ? QStringLiteral("Aliados") : QStringLiteral("Ficha");
    // The report is taken before the session flags are reset below; taken afterwards it would
    // describe the state already put right.
    QString relatorio = Ficha::RelatorioRefresh(s);
    if (!s.FormReady)
        relatorio.prepend(QStringLiteral("\rShowForm = False"));
    if (!relatorio.isEmpty() && l.Erro)
        l.Erro(QStringLiteral("Erro detectado:") + relatorio);
    // Puts the session back to its idle state, so a build or damage order that stopped halfway no
    // longer holds the page.
    s.Crinado = false;
    s.FormReady = true;
    s.vMontando = false;
    s.vCallDano.clear();
    if (l.RetornoAgora)
        l.RetornoAgora();
    // The order matters: base values first, then the active effects on top, and last the shape,
    // whose build reads the character's figures.
    if (l.CalculoBase)
        l.CalculoBase();
    if (l.CalculoAtivos)
        l.CalculoAtivos();
    // Called directly because the index has not changed, so the box would emit no signal and the
    // shape would not be rebuilt.
    if (CmbLstFRM->currentIndex() >= 0 && CmbFRM->currentIndex() >= 0)
        CmbFRMChange();
}

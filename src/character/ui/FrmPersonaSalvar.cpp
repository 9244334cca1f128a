// The identity page's save and cancel, and its look-ups.

#include "FrmPersona.h"
#include "PersonaComum.h"

#include "Aparencia.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "FrmNiveis.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Vizinhos.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Keeps "nothing chosen" (no value) apart from a blank item that was chosen (an empty text), which
// plain text could not tell apart.
std::optional<QString> SeEscolhido(const QComboBox *c)
{
    return c->currentIndex() >= 0 ? std::optional<QString>(c->currentText()) : std::nullopt;
}

}

// --- Saving and cancelling.

TPaginaIdentidade TFrmPersona::Pagina() const
{
    // Copies the widgets into a plain structure, so the save works on values and not on the page.
    // Nothing is checked or changed here; Salvar runs ConfereMedidas beforehand.
    TPaginaIdentidade p;
    p.nome = EdtNome->text();
    p.apelido = EdtApelido->text();
    p.idade = EdtIdade->text();
    p.altura = EdtAltura->text();
    p.peso = EdtPeso->text();
    p.titulo = EdtOutros->text();
    p.link = EdtLink->text();
    p.token = EdtToken->text();
    // These go as positions in the list, -1 when nothing is chosen. The alignment is also passed
    // as text a few lines below.
    p.sexo = CmbSexo->currentIndex();
    p.tamanho = CmbTAM->currentIndex();
    p.tendencia1 = CmbTen1->currentIndex();
    p.tendencia2 = CmbTen2->currentIndex();
    p.textoTendencia1 = PersonaUi::Escolhido(CmbTen1);
    p.textoTendencia2 = PersonaUi::Escolhido(CmbTen2);
    p.sexualidade = SeEscolhido(CmbSx);
    for (int i = 0; i < 3; ++i) {
        p.caracteristicas[i] = CmbCar[i]->currentText();
        p.defeitos[i] = CmbDef[i]->currentText();
    }
    p.nascimento = DataNac->date();
    p.corCabeloC = SeEscolhido(CmbCorCab);
    p.tipoCabeloC = SeEscolhido(CmbTpCab);
    p.corOlhosC = SeEscolhido(CmbCorEye);
    p.corPeleC = SeEscolhido(CmbCorPele);
    // The typed looks go along with the list choices above, whichever of each pair is in view; the
    // choice between them is not made here.
    p.corCabeloE = EdtCorCab->text();
    p.tipoCabeloE = EdtTpCab->text();
    p.corOlhosE = EdtCorEye->text();
    p.corPeleE = EdtCorPele->text();
    p.divindade = SeEscolhido(CmbDivindade);
    p.organizacao = SeEscolhido(CmbOrg1);
    p.organizacao2 = SeEscolhido(CmbOrg2);
    // isHidden() tells whether the layout itself was hidden. isVisible() would also be false while
    // a parent is not shown, and would report the schools as absent on a page out of view.
    p.escolasVisiveis = !LayEsc->isHidden();
    p.escolaEspecial = PersonaUi::Escolhido(CmbEscEsp);
    p.escolaProibida1 = PersonaUi::Escolhido(CmbEscPro1);
    p.escolaProibida2 = PersonaUi::Escolhido(CmbEscPro2);
    p.modAjuste = EdtModAjst->text();
    p.modAjuste2 = EdtModAjst2->text();
    p.frmAjuste = EdtFrmAjst->text();
    p.modNivel = SeEscolhido(CmbModNv);
    p.modNivel2 = SeEscolhido(CmbModNv2);
    p.frmNivel = SeEscolhido(CmbFrmNv);
    // With no method marked, tipoForma keeps its initial value.
    if (RbFrm01->isChecked())
        p.tipoForma = QStringLiteral("Desejo");
    else if (RbFrm02->isChecked())
        p.tipoForma = QStringLiteral("Metamorfose");
    else if (RbFrm03->isChecked())
        p.tipoForma = QStringLiteral("Objetos");
    // Starts at row 0, so the heading row is included and the languages begin at the second entry.
    for (int r = 0; r < GridIDM->rowCount(); ++r)
        p.idiomas << QStringList{PersonaUi::Celula(GridIDM, r, 0), PersonaUi::Celula(GridIDM, r, 1), PersonaUi::Celula(GridIDM, r, 2)};
    for (int i = 0; i < Historico::Quantos; ++i)
        p.memos[i] = Mem[i]->toPlainText();
    p.nep = Ligacoes().NEP ? Ligacoes().NEP() : QString();
    // A blank item does not count as a race, so both the index and the text are tested.
    p.racaEscolhida = CmbRac->currentIndex() >= 0 && !CmbRac->currentText().isEmpty();
    p.modeloEscolhido = CmbMod->currentIndex() >= 0;
    return p;
}

TContextoIdentidade TFrmPersona::Contexto() const
{
    const TSessao &s = Sessao();
    const TEstadoPersonagem &e = EstadoPersonagem();
    // Race, templates and form are taken from the character state: what has been applied, not what
    // a combo merely shows. The adjustment is the exception, being totalled from the page.
    TContextoIdentidade c;
    c.mestre = s.vMestre;
    c.idCmp = s.vID_CMP;
    c.idPer = s.vID_PER;
    c.usuario = s.vUsuario;
    c.nomeCampanha = Campanha().vNomeCampanha;
    c.resumo = Uteis::GetTag(e.registroPersonagem, QStringLiteral("RESUMO"));
    c.idRaca = e.idRaca;
    c.nomeRaca = e.nomeRaca;
    c.idModelo = e.idModelo;
    c.idModelo2 = e.idModelo2;
    c.idForma = e.idForma;
    c.dominios = e.dominios;
    c.classes = PersonagemRegras().niveisClasse;
    c.ajusteNivel = AjusteTotal();
    c.categoriaIdade = e.categoriaIdade;
    c.tendenciaLei = e.tendenciaLei;
    c.tendenciaMoral = e.tendenciaMoral;
    c.racaAplicada = RacaAplicada;
    return c;
}

TServicosIdentidade TFrmPersona::Servicos()
{
    TLigacoesPersona &l = Ligacoes();
    // The callbacks are handed over just as they are linked, including those left empty. The
    // stores go as pointers, so the save writes to the shared ones.
    TServicosIdentidade s;
    s.ficha = &Uteis::Store(Uteis::Doc::Ficha);
    s.conf = &Uteis::Store(Uteis::Doc::Conf);
    s.ServerSave = l.ServerSave;
    s.SetaAcao = l.SetaAcao;
    s.GravaFicha = l.GravaFicha;
    s.LerINI = l.LerINI;
    s.GravaConf = l.GravaConf;
    s.LogCampaign = l.LogCampaign;
    s.NomeRaca = l.NomeRaca;
    s.NomeModelo = l.NomeModelo;
    s.LimpaDetalhe = l.LimpaDetalhe;
    return s;
}

void TFrmPersona::Obrigatorio(bool mostra)
{
    if (mostra) {
        ImgObriga->setStyleSheet(QStringLiteral("QFrame#ImgObriga { background: #FFFF00; border: none; border-radius: 0px; }"));
        // Measured each time the band is shown, so it fits the present size of LayCarObr. lower()
        // puts it behind its siblings, otherwise it would cover the fields it is meant to
        // highlight.
        ImgObriga->setGeometry(LayCarObr->rect());
        ImgObriga->lower();
    }
    ImgObriga->setVisible(mostra);
}

// Returns false when a measure is refused or the save fails, and true for a stored page, even one
// still lacking mandatory fields. Callers must not read true as complete; m_incompleto holds that.
bool TFrmPersona::Salvar()
{
    PersonaUi::TTraco t("Salvar");
    TSessao &s = Sessao();
    TLigacoesPersona &l = Ligacoes();
    // A refused age, height or weight is not stored; the page keeps what was typed.
    if (!ConfereMedidas())
        return false;
    // Turned off before the save starts, so that a second click cannot begin another one. Only the
    // failure branch turns it on again here.
    BtnSalvar->setEnabled(false);
    const TResultadoIdentidade r = SalvamentoIdentidade::Salvar(Pagina(), Contexto(), Servicos());
    if (r.estado == TResultadoIdentidade::Falhou) {
        // The page stays as the user left it, still locked, ready to try again.
        BtnSalvar->setEnabled(true);
        if (l.Erro)
            l.Erro(r.erro);
        return false;
    }
    // The name and the changed flag are set only past the failure test, so a failed save leaves
    // the state alone.
    EstadoPersonagem().PerNome = EdtNome->text();
    EstadoPersonagem().fichaAlterada = true;
    m_incompleto = !r.completo;
    // An incomplete page ends here: the band and the alert are shown, vPerNovo is not cleared, and
    // the advancement page is not opened.
    if (!r.completo) {
        Obrigatorio(true);
        if (l.Alerta)
            l.Alerta(r.alerta);
        return true;
    }
    Obrigatorio(false);
    s.vPerNovo = false;
    if (r.passaNiveis) {
        // The page is marked not ready and its size taken before control passes on. m_fechando
        // stays raised through both PassaNiveis and hide(). Because the page ends up hidden,
        // BtnSalvarClick can tell that it was handed over.
        s.FormReady = false;
        Aparencia::GetSize(this);
        m_fechando = true;
        if (l.PassaNiveis)
            l.PassaNiveis();
        hide();
        m_fechando = false;
    }
    return true;
}

void TFrmPersona::BtnSalvarClick()
{
    PersonaUi::TTraco t("BtnSalvarClick");
    // Read before Salvar, so that nothing run during the save can alter the answer.
    const bool passa = RacaAplicada;
    if (!Salvar())
        return;
    // Handed on to the advancement page: its assembly runs there.
    if (passa && isHidden())
        return;
    Remonta();
    // The yellow band stays until the mandatory fields are saved.
    Obrigatorio(m_incompleto);
    BtnSalvar->setEnabled(false);
    // Raised again because the reload in Remonta comes after Salvar first set it.
    EstadoPersonagem().fichaAlterada = true;
}

// Cancelling is a reload: the page is built again through Remonta and nothing from it is saved.
void TFrmPersona::BtnCancelClick()
{
    PersonaUi::TTraco t("BtnCancelClick");
    Remonta();
    BtnSalvar->setEnabled(false);
}

void TFrmPersona::Remonta()
{
    // Must run first, since the flag tested below is read after it. When Montar is not linked, the
    // flag is judged as it stands.
    if (Ligacoes().Montar)
        Ligacoes().Montar();
    // The page shows what was reloaded at once, without waiting for its next show.
    if (EstadoPersonagem().recarregarIdentidade) {
        // Raised before Preenche so that the change handlers take the values being set for a
        // refill and not for the user's edits.
        Sessao().vPreenchendo = true;
        Preenche();
        TResizeTimer();
    }
    Habilita();
}

// --- Look-ups.

QUrl TFrmPersona::EnderecoGlossario(const QString &texto)
{
    // StrictMode refuses malformed text where the default mode would try to repair it.
    const QUrl u(texto.trimmed(), QUrl::StrictMode);
    const QString esquema = u.scheme().toLower();
    // Only web addresses with a host pass. A bare word or a file path gives an empty QUrl, which
    // is not valid, so BtnInfSexClick opens nothing.
    if (!u.isValid() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")) || u.host().isEmpty())
        return QUrl();
    return u;
}

// Opens the description of the combo's chosen item, finding its id by name in the given table.
// Without a linked look-up the id passed is 0, together with the name.
void TFrmPersona::Leitura(QComboBox *combo, const QString &tabela, const QString &campo, int tipo)
{
    if (combo->currentIndex() < 0 || combo->currentText().isEmpty())
        return;
    PersonaUi::TTraco t("Leitura");
    const QString nome = combo->currentText();
    const int id = Ligacoes().LookupID ? Ligacoes().LookupID(tabela, campo, nome) : 0;
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    Descricoes::Ler(this, QString::number(id), nome, tipo);
}

void TFrmPersona::BtnInfSexClick()
{
    PersonaUi::TTraco t("BtnInfSexClick");
    const QUrl u = EnderecoGlossario(Ligacoes().Glossario ? Ligacoes().Glossario() : QString());
    if (u.isValid() && Ligacoes().AbreUrl)
        Ligacoes().AbreUrl(u);
}

void TFrmPersona::BtnMapaClick()
{
    PersonaUi::TTraco t("BtnMapaClick");
    TLigacoesPersona &l = Ligacoes();
    TCampanha &c = Campanha();
    // The world is sought in order: the id already held, then the group's, then the campaign's.
    // Each step runs only while there is no positive id. What is found stays in vIdMundo, so the
    // next click does not look again.
    if (!Identidade::IdPositivo(c.vIdMundo) && l.MundoGrupo)
        c.vIdMundo = l.MundoGrupo();
    if (!Identidade::IdPositivo(c.vIdMundo) && l.MundoCampanha)
        c.vIdMundo = l.MundoCampanha(Sessao().vID_CMP);
    if (!Identidade::IdPositivo(c.vIdMundo)) {
        if (l.Alerta)
            l.Alerta(QString::fromUtf8(Identidade::SemMundo));
        return;
    }
    // The availability test is optional: with MapaDisponivel unlinked, having AbreMapa is enough.
    // BtnLocaisClick follows the same rule.
    if (!l.AbreMapa || (l.MapaDisponivel && !l.MapaDisponivel()))
        return Vizinhos::SemLigacao(QStringLiteral("O mapa do mundo"));
    l.AbreMapa(c.vIdMundo.trimmed().toLongLong());
}

void TFrmPersona::BtnLocaisClick()
{
    PersonaUi::TTraco t("BtnLocaisClick");
    TLigacoesPersona &l = Ligacoes();
    if (!l.AbreLocais || (l.LocaisDisponivel && !l.LocaisDisponivel()))
        return Vizinhos::SemLigacao(QStringLiteral("O atlas do mundo"));
    Sessao().FormReady = false;
    // The caller's name and the page state are set before AbreLocais, so they are already in place
    // for whatever it opens.
    Sessao().CallingFormName = QStringLiteral("FrmPersona");
    Aparencia::GetSize(this);
    l.AbreLocais();
}

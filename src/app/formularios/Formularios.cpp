#include "Formularios.h"

#include "Alcance.h"
#include "Ausencia.h"
#include "Aparencia.h"
#include "Beneficio.h"
#include "Consulta.h"
#include "Contas.h"
#include "ContaHub.h"
#include "FrmConta.h"
#include "HubListas.h"
#include "Janelas.h"
#include "Campanha.h"
#include "DocumentStore.h"
#include "EstadoRegras.h"
#include "FrmCamPer.h"
#include "FrmModulo.h"
#include "FrmInter.h"
#include "FrmLogin.h"
#include "GradeAtaques.h"
#include "Ligacoes.h"
#include "Manobras.h"
#include "Mensagem.h"
#include "PainelCriacao.h"
#include "Personagem.h"
#include "Prerequisitos.h"
#include "Respostas.h"
#include "RespostasPersonagem.h"
#include "ResumoCombate.h"
#include "SepararBeneficios.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QTimer>
#include <optional>

namespace Shell {

namespace {
const char *const kDados[] = {"FrmRolagens", "FrmTeste", "FrmDano"};
}

namespace {

bool g_completos = false;

// The part of the start the first window needs: the sign-in form, the data module and the
// message dialog (the sign-in form's first show may say the server is away).
void CriarInicio(const QString &argumento)
{
    Aparencia::Reiniciar();
    // Every window opens on the screen, sized to its content within it.
    Aparencia::InstalarEnquadramento();
    // A click on a window a question blocks brings the question to the front.
    Shell::InstalarBloqueios();
    g_completos = false;
    FrmLogin = new TFrmLogin(argumento);
    // The data module opens its connections only on the first data call.
    if (!FrmModulo)
        FrmModulo = new TFrmModulo;
    Mensagem = new TMensagem;
}

// Once the sign-in form has painted, the rest is made from the event loop: the window is
// on screen before the forms it does not show.
class TAposPrimeiraPintura : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && o == FrmLogin) {
            o->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { CompletarFormularios(); });
            deleteLater();
        }
        return false;
    }
};

}

void CriarFormulariosResidentes(const QString &argumento)
{
    CriarInicio(argumento);
    CompletarFormularios();
}

void CriarPrimeiraJanela(const QString &argumento)
{
    CriarInicio(argumento);
    FrmLogin->installEventFilter(new TAposPrimeiraPintura(FrmLogin));
}

void CompletarFormularios()
{
    if (g_completos || !FrmLogin)
        return;
    g_completos = true;
    FrmInter = new TFrmInter;
    // Once the hub is up (and when it ends the program) the sign-in form goes.
    QObject::connect(FrmInter, &TFrmInter::Principal, FrmLogin, &QWidget::close);
    QObject::connect(FrmInter, &TFrmInter::Encerrado, FrmLogin, &QWidget::close);
    // "Meus Dados" on the hub's lists opens the account page.
    if (TFrmConta *conta = HospedarContaHub(FrmInter); conta && FrmInter->Listas)
        QObject::connect(FrmInter->Listas, &THubListas::Cadastro, conta, &TFrmConta::BtnCadastroClick);
    // A poll put off for later is checked again by the hub.
    QObject::connect(Mensagem, &TMensagem::QuizAdiado, FrmInter->TQuiz, qOverload<>(&QTimer::start));
    if (FabricaDados().criar)
        for (const char *nome : kDados)
            FabricaDados().criar(QLatin1String(nome));
    PersonagemUi::RegistrarRespostas(Respostas());
}

void LigarServicos()
{
    // Clearing the open character clears its whole state.
    Personagem::RegistraEstado();
    // The recalculation ends with the combat summary and the target rows.
    ResumoCombate::Instala();
    TLigacoes &l = Ligacoes();
    l.LerConfig = [](const QString &secao, const QString &chave, const QString &padrao) {
        const QString v = Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("L"), secao, chave, padrao);
        return v.isEmpty() ? padrao : v;
    };
    l.GravarConfig = [](const QString &secao, const QString &chave, const QString &valor) {
        Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), secao, chave, valor);
    };
    l.IsOnline = [] { return Uteis::IsOnline(); };
    // Campaign, sheet, place and scene documents live in server columns.
    Uteis::SetDocumentStore(std::make_shared<FacadeDocumentStore>(
        [](const QString &banco, const QString &tabela, const QString &campos, const QString &condicao,
           const QString &limite) { return Uteis::SelectRows(banco, tabela, campos, condicao, limite); },
        [](const QString &metodo, const QJsonArray &p) { return Uteis::ServerCall(metodo, p); }));
    // The rules look-ups filter by the open campaign's sources and bans.
    TLigacoesRegras &regras = LigacoesRegras();
    regras.fontes = [] { return Campanha().vFontes; };
    regras.banClasses = [] { return Campanha().vBanCLA; };
    regras.banTalentos = [] { return Campanha().vBanTAL; };
    Uteis::LigaPrereqs();
    Manobras::Instala();
    // Every attack row of a recalculation is computed on the open character's list.
    Manobras::Servicos().itens = &GradeAtaques::Padrao();
    Uteis::SetAlerta([](const QString &texto) {
        if (Mensagem)
            Mensagem->Alerta(texto);
    });
    LigacoesBeneficio().alerta = [](const QString &texto) {
        if (Mensagem)
            Mensagem->Alerta(texto);
    };
    // The benefit gathering reads the shared traits and flaws from the server.
    static FontesSepararConsulta fontesSeparar(
        [](const QString &banco, const QString &tabela, const QString &campos, const QString &condicao) {
            return Uteis::SelectRows(banco, tabela, campos, condicao, QString());
        });
    Uteis::FontesSeparar() = &fontesSeparar;
    l.RecriarModulo = [] { Uteis::RecriaModulo(); };
    l.FecharModulo = [] {
        if (FrmModulo) {
            FrmModulo->Conexao()->Close();
            delete FrmModulo;
            FrmModulo = nullptr;
        }
    };
    l.CompletarFormularios = [] { CompletarFormularios(); };
    l.GravarDesconexao = [](int idLogin, const QString &quando) {
        if (idLogin > 0)
            Uteis::ServerSave(QStringLiteral("logins"), QStringLiteral("logins"), QString::number(idLogin),
                              QStringLiteral("DESCONEXAO"), QStringList{quando});
    };
}

void DestruirFormulariosResidentes()
{
    g_completos = false;
    Respostas().Remover(QStringLiteral("Mensagem"));
    Respostas().Remover(QLatin1String(PersonagemUi::DonoRespostas));
    delete FrmCamPer;
    FrmCamPer = nullptr;
    if (FabricaDados().destruir)
        for (int i = 2; i >= 0; --i)
            FabricaDados().destruir(QLatin1String(kDados[i]));
    delete Mensagem;
    Mensagem = nullptr;
    delete FrmInter;
    FrmInter = nullptr;
    delete FrmModulo;
    FrmModulo = nullptr;
    delete FrmLogin;
    FrmLogin = nullptr;
}

}

bool TRodaSoComFoco::eventFilter(QObject *alvo, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::Wheel && tipo != QEvent::Polish)
        return false;
    auto *w = qobject_cast<QWidget *>(alvo);
    if (!w || !(qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)))
        return false;
    // The application hands a box with wheel focus the focus before any filter sees the
    // turn: the boxes take it from a click or a key only.
    if (tipo == QEvent::Polish) {
        if (w->focusPolicy() == Qt::WheelFocus)
            w->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (w->hasFocus())
        return false;
    // Ignored, the turn goes on to the parents: the scroll area under the box takes it.
    evento->ignore();
    return true;
}

TAplicacao::TAplicacao(int &argc, char **argv) : QApplication(argc, argv)
{
    installEventFilter(new TRodaSoComFoco(this));
}

bool TAplicacao::notify(QObject *receiver, QEvent *event)
{
    // What a click or a key runs is the user's action: its failures are said, also the
    // one that escapes to the handler below.
    std::optional<Shell::TAcaoUsuario> acao;
    std::optional<Shell::TAcaoUsuario::TPausa> pausa;
    const QEvent::Type tipo = event->type();
    if (tipo == QEvent::MouseButtonRelease || tipo == QEvent::MouseButtonDblClick || tipo == QEvent::KeyPress
        || tipo == QEvent::Shortcut)
        acao.emplace();
    else if (tipo == QEvent::Timer || tipo == QEvent::MetaCall)
        pausa.emplace();
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        Shell::TratarExcecao(e);
    } catch (...) {
        Shell::TratarExcecao(QStringLiteral("Erro desconhecido."));
    }
    return false;
}

#pragma once
// Opening a character in eleven stages (TFrmCamPer.TMontaTimer): one stage per tick of
// TMonta, a zero timer, so the window repaints between stages and waits for nothing else. Stage 4
// hands the item loading to the items form, which resumes the assembly with ItensProntos.
// The finish enables the strip and routes to the first page.
//
//   TEtapasMontagem etapas(janela, formularios, EtapasMontagem::ServicosPadrao(form, formularios));
//   etapas.Inicia();            // TShowTimer; TMonta then ticks on its own
//
// The driver holds no widget: it reaches the window through IJanelaMontagem, the sheet
// forms through IFormulariosMontagem and the engine routines through TServicosEtapas, so
// tests run it headless with fakes and call Tick themselves.

#include "Montagem.h"

#include <QObject>
#include <QString>
#include <functional>

class QTimer;
class IFormAcoes;
class IFormNiveis;
class IImagensFicha;
class TEtapasMontagem;
class TMontaItens;

// The pages of a character, one form each.
enum class PaginaPer { Acoes, Magias, Niveis, Itens, Aliados, Ficha, Formas, Persona, VTT, Descricao };

// The sheet forms as the assembly uses them. Every form lives on once created and is
// reused by later characters.
class IFormulariosMontagem {
public:
    virtual ~IFormulariosMontagem() = default;
    // Creates the page's form unless it exists; false when this version has no such form.
    virtual bool Cria(PaginaPer pagina) = 0;
    virtual bool Existe(PaginaPer pagina) const = 0;
    // The allies and shapes forms rebuild their lists at their next show.
    virtual void PrimeiraExibicao() = 0;
    // Empties the items form's attack table, resets its loading position and starts its
    // staged item loading (MontaItem(1)), which ends by calling ItensProntos. False when
    // there is no items form: then nothing is loading.
    virtual bool IniciaItens() = 0;
    virtual void MontaATQ() = 0;
    // The levels form's spent skill points (PericiasGastas(1)); nothing without the form.
    virtual void PericiasGastas() = 0;
    // The sheet's and the tracker's channel pollers (TRetorno), each when its form exists:
    // stopped and started again at this interval.
    virtual void Retornos(int intervalo) = 0;
    // The forms as the engine routines reach them; null while absent.
    virtual IFormNiveis *Niveis() { return nullptr; }
    virtual IFormAcoes *Acoes() { return nullptr; }
    virtual IImagensFicha *Imagens() { return nullptr; }
};

// What the driver asks of the character window.
class IJanelaMontagem {
public:
    virtual ~IJanelaMontagem() = default;
    virtual void Status(const QString &texto) = 0;    // lblStatus
    virtual void MostraContinuar(bool mostra) = 0;    // LayContinuar with "Continuar"
    virtual void Reduzido() = 0;                      // BtnRedzClick
    virtual void Habilita() = 0;                      // enables the strip, hides the wait panel
    virtual bool NiveisHabilitado() const = 0;        // BtnTNIV: the identity is complete
    virtual void AbreFicha() = 0;                     // BtnTFICClick
    virtual void AbreIdentidade() = 0;                // BtnTPERClick
    virtual void AbreNiveis() = 0;                    // the levels page in place of this form
    // The assembly ended on an error; shown once.
    virtual void Falha(const QString &mensagem) = 0;
};

// The engine routines of the stages.
struct TServicosEtapas {
    std::function<TResultadoMontagem()> Montar;
    std::function<void()> SetaTalentos;
    std::function<void()> MontaTalentos;
    std::function<int(const QString &atributo)> GetAtrib;
    std::function<void()> MontaIdiomas;
    std::function<void()> CalculoBase;
    // The whole recalculation, whose last step stores the combat summary the tracker lists.
    std::function<void()> CalculoAtivos;
    // A key of Config.ini.
    std::function<void(const QString &secao, const QString &chave, const QString &valor)> GravaConfig;
    // How long stage 5 waits for the items form, in milliseconds.
    int esperaItens = 120000;
};

namespace EtapasMontagem {

// Pollers back to normal at the finish, slowed while a page is being set up.
inline constexpr int RetornoNormal = 500;
inline constexpr int RetornoLento = 6000;
inline constexpr int Fim = 10;
inline constexpr const char *EsperaEsgotada =
    "Os itens do personagem não terminaram de carregar. Abra o personagem novamente.";
inline constexpr const char *ItensNaoLidos =
    "Os itens do personagem não puderam ser lidos. Abra o personagem novamente.";

// The items form's mode-1 load resumes the assembly when it ends, or fails it.
void LigaItens(TMontaItens &itens, TEtapasMontagem &etapas);

// Montagem::Montar, Talentos, Atributos::GetAtrib, Idiomas, CalculoBase with the forms the
// factory has, Config.ini through Uteis::IniFileOp; the stage-5 bound from Config.ini
// [Config] EsperaItens (seconds, 120 unless a whole number of 1 or more).
TServicosEtapas ServicosPadrao(IFormMontagem *form, IFormulariosMontagem *formularios);

// Text written under the wait picture after a stage left the counter at `estagio`.
QString TextoStatus(int estagioFeito, int estagio);

}

class TEtapasMontagem : public QObject {
public:
    TEtapasMontagem(IJanelaMontagem &janela, IFormulariosMontagem &formularios, TServicosEtapas servicos,
                    QObject *pai = nullptr);

    // Single-shot zero timer; the window's TMonta.
    QTimer *TMonta() const { return m_tMonta; }
    // The bound on stage 5's wait.
    QTimer *TEsperaItens() const { return m_tEspera; }
    int Estagio() const { return m_estagio; }
    bool EmAndamento() const { return m_andamento; }
    bool AguardandoItens() const { return m_aguardaItens; }
    // The services it was made with (the start-up's wiring test walks them).
    TServicosEtapas &Servicos() { return m_s; }

    // Stage 0 next, TMonta started.
    void Inicia();
    // One stage; the finish follows stage 9 in the same tick.
    void Tick();
    // "Continuar" in manual assembly.
    void Continua();
    // The items form finished its staged loading.
    void ItensProntos();
    // The items form did not finish in time.
    void Esgotada();
    // The items form's load failed to read the ledger.
    void ItensFalharam();
    // The window closed: an assembly under way stops and the pollers run again.
    void Para();

private:
    void Etapa();
    void Termina();
    void Falhou(const QString &mensagem);

    IJanelaMontagem &m_janela;
    IFormulariosMontagem &m_formularios;
    TServicosEtapas m_s;
    QTimer *m_tMonta = nullptr;
    QTimer *m_tEspera = nullptr;
    int m_estagio = 0;
    bool m_andamento = false;
    bool m_aguardaItens = false;
};

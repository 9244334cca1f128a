#pragma once
// The sheet's page frame: the redraw timer TPrint and the staged building of the front,
// back and detailed pages behind the wait panel, one stage per tick, the last stage
// showing the page, keeping a copy, remembering it and opening the page the character
// window asked for.
//
//   TQuadroPaginas quadro(janela, retorno, servicos);   // janela: the sheet form
//   quadro.Imprime(-1);        // everything recomputed, then the page of vVisaoFicha
//   quadro.PrintFrente();      // the front page now
//
// The frame holds no widget: it reaches the form through IJanelaPaginas and the poller
// through IRetornoFicha, and builds pages through TServicosPaginas::Cria, so tests drive
// it headless with Tick and TickPrint. Each build is its own TPaginaFicha: asking for a
// page while another is being built drops that build, even from inside one of its stages.

#include <algorithm>
#include "EtapasFicha.h"
#include "PaginaFicha.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

// What the frame asks of the sheet form.
class IJanelaPaginas {
public:
    virtual ~IJanelaPaginas() = default;
    virtual void Status(const QString &texto) = 0;  // lblStatus
    virtual void Cobre() = 0;                       // PAguarde in front, WBPersona hidden
    virtual void Alarga() = 0;                      // the form at least 840 wide
    // The page in WBPersona, with the web pictures it may fetch; PAguarde hidden, the view shown.
    virtual void Mostra(const QString &html, const QList<QUrl> &imagens) = 0;
    virtual void Descobre() = 0;                    // PAguarde hidden, the view shown as it was
    virtual void Continuar(int tag) = 0;            // LayContinuar enabled with this Tag
    virtual void EscondeContinuar() = 0;            // LayContinuar hidden
    virtual void Erro(const QString &mensagem) = 0; // shown once
};

struct TServicosPaginas {
    // TFrmCamPer.CalculoBase and CalculoAtivos.
    std::function<void()> CalculoBase;
    std::function<void()> CalculoAtivos;
    // A new build of the page of that name.
    std::function<std::unique_ptr<TPaginaFicha>(const QString &nome)> Cria;
    // A key of Config.ini.
    std::function<void(const QString &secao, const QString &chave, const QString &valor)> GravaConfig;
    // The page the character window asked for once the sheet shows: "VTT", "ACOES", "MAGIAS".
    std::function<void(const QString &palavra)> Abre;
};

class TQuadroPaginas : public QObject, public IPaginasFicha {
public:
    TQuadroPaginas(IJanelaPaginas &janela, IRetornoFicha &retorno, TServicosPaginas servicos, QObject *pai = nullptr);
    ~TQuadroPaginas() override;

    // IPaginasFicha: TPrint with its Tag (-1 everything recomputed, 0 the active effects,
    // other the page of vVisaoFicha), its hold in manual assembly, "Continuar" and the
    // detailed page.
    void Imprime(std::optional<int> tag = std::nullopt) override;
    void ParaImprime() override;
    void Retoma(int tag) override;
    void Detalhe() override { PrintDetalhe(); }

    // The starters (BtnFrenteClick, BtnVersoClick, BtnDetalheClick).
    void PrintFrente() { Inicia(Paginas::Frente); }
    void PrintVerso() { Inicia(Paginas::Verso); }
    void PrintDetalhe() { Inicia(Paginas::Detalhe); }
    void Inicia(const QString &nome);

    // Both timers stopped and the build under way dropped (the character closes).
    void Para();

    // One tick of TPrint and of the page timer.
    void TickPrint();
    void Tick();

    QTimer *TPrint() const { return m_tPrint; }
    QTimer *TPagina() const { return m_tPagina; }
    // What the frame reaches beyond the form; the wiring test reads it.
    TServicosPaginas &Servicos() { return m_s; }
    int TagPrint() const { return m_tagPrint; }
    // The most thorough request waiting wins: a redraw (0) asked after a change that needs
    // the base values again (-1) would otherwise skip them.
    void SetTagPrint(int tag) { m_tagPrint = std::min(m_tagPrint, tag); }
    // The page being built or shown last, and its timer's Tag: the next stage while
    // building, the last stage + 1 once shown.
    const QString &Pagina() const { return m_nome; }
    int Estagio() const { return m_estagio; }
    bool Montando() const { return m_pagina != nullptr; }

private:
    void Ultima(const Paginas::TDescricao &d);
    void Falha(const QString &origem, const QString &mensagem);
    void PollerDeVolta();

    IJanelaPaginas &m_janela;
    IRetornoFicha &m_retorno;
    TServicosPaginas m_s;
    QTimer *m_tPrint = nullptr;
    QTimer *m_tPagina = nullptr;
    int m_tagPrint = 0;
    QString m_nome;
    int m_estagio = 0;
    // Shared only with the stage running, so a request from inside it cannot free it.
    std::shared_ptr<TPaginaFicha> m_pagina;
    quint64 m_geracao = 0;
};
